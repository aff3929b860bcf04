/*
 * Tests the entity root inside a full runtime: a GNEntity is injected, makes an entity in the
 * default world, maps its object to it and has the object's authorings write their components.
 * Most tests build objects first and then run one frame, in which the roots start; some inject or
 * call Setup directly. Results are read from two places, the static mapping service and the
 * world's pools. The last test swaps in a container without a worlds service to see the failure
 * reported.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponent.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntity.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/RegisterGannetComponents.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Gannet {
namespace {

using engine::GameObject;
using engine::ecs::PackedEntity;
using engine::ecs::World;

struct Score {
    int value = 0;
};

// A component type with a first-write routine, which must run before the value is copied.
struct Seeded {
    int value = 0;
    int initCalls = 0;
    // Adds to the value instead of setting it, so the result shows the order: 5 becomes 105 if
    // this runs before the copy.
    static void Init(Seeded& component) {
        ++component.initCalls;
        component.value += 100;
    }
};

class GNEntityTest : public ::testing::Test {
protected:
    GNEntityTest() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        engine::SetTerminalLogEnabled(false);
        // The component classes are registered before the first object is created, and the
        // services are bound before any GNEntity can ask for them.
        RegisterGannetComponents(runtime.registry);
        runtime.graph.CreateObject("Root").AddComponent<GNContextRoot>();
        container = GNContextRoot::Container();
        container->Bind<IGNWorldsService>(std::make_unique<GNWorldsService>());
        world = &container->Resolve<IGNWorldsService>()->Default();
        // The mappings are static, so leftovers from an earlier test would otherwise be visible
        // here.
        GNEntityMappingService::Clean();
    }
    ~GNEntityTest() override {
        GNEntityMappingService::Clean();
        engine::SetTerminalLogEnabled(true);
    }

    GameObject& Object(const std::string& name, GameObject* parent = nullptr) {
        return runtime.graph.CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    void RunFrame() { runtime.loop.RunFrame(1.0 / 60.0); }
    // A missing mapping is recorded as a failure but does not stop the test; the caller then goes
    // on with a default handle. Use IsMapped where absence is an acceptable answer.
    static PackedEntity Mapped(const GameObject& object) {
        PackedEntity handle;
        EXPECT_TRUE(GNEntityMappingService::GetEntityPacked(object, handle)) << object.name();
        return handle;
    }
    static bool IsMapped(const GameObject& object) {
        PackedEntity handle;
        return GNEntityMappingService::GetEntityPacked(object, handle);
    }
    bool Alive(PackedEntity handle) const {
        int entity = 0;
        return handle.Unpack(world, entity);
    }

    engine::Runtime runtime;
    // Neither pointer owns anything; the world belongs to the service bound in the container.
    IGNContainer* container = nullptr;
    World* world = nullptr;
};

TEST_F(GNEntityTest, MakesOneEntityWithItsReferencesHoweverOftenInjected) {
    GameObject& object = Object("Crate");
    object.transform().SetPosition({1, 2, 3});
    object.transform().SetLocalScale({2, 2, 2});
    auto& root = object.AddComponent<GNEntity>();

    container->Inject(object, false);
    // Injecting again must not make a second entity, which the count of 1 below confirms after a
    // third chance in the frame.
    container->Inject(object, false);
    RunFrame();  // its own start finds it injected

    EXPECT_EQ(world->GetUsedEntitiesCount(), 1);
    const PackedEntity handle = root.PackedEntity();
    EXPECT_EQ(root.World(), world);
    EXPECT_EQ(Mapped(object), handle);
    int entity = 0;
    ASSERT_TRUE(handle.Unpack(world, entity));
    EXPECT_EQ(world->GetPool<GameObjectRef>().Get(entity).instance, &object);
    const TransformRef& transform = world->GetPool<TransformRef>().Get(entity);
    EXPECT_EQ(transform.instance, &object.transform());
    // The position and scale were set before injection, so these fields hold what the transform
    // had when the entity was made.
    EXPECT_EQ(transform.InitialPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(transform.InitialScale, glm::vec3(2, 2, 2));
}

TEST_F(GNEntityTest, ACloneMakesAnEntityOfItsOwn) {
    GameObject& object = Object("Crate");
    object.AddComponent<GNEntity>();
    RunFrame();
    // The original already has its entity when it is copied, so the copy must not carry that
    // handle over as its own.
    GameObject& copy = runtime.graph.Instantiate(object);
    RunFrame();

    EXPECT_EQ(world->GetUsedEntitiesCount(), 2);
    EXPECT_NE(Mapped(copy), Mapped(object));
    EXPECT_TRUE(Alive(Mapped(copy)));
}

TEST_F(GNEntityTest, MapChildrenMapsActiveDescendantsOnly) {
    GameObject& parent = Object("Parent");
    GameObject& child = Object("Child", &parent);
    GameObject& grandChild = Object("GrandChild", &child);
    GameObject& hidden = Object("Hidden", &parent);
    GameObject& underHidden = Object("UnderHidden", &hidden);
    // Only this object is switched off; the one under it counts as inactive through its parent,
    // and neither is mapped.
    hidden.SetActive(false);
    parent.AddComponent<GNEntity>().SetMapChildren(true);
    RunFrame();

    const PackedEntity handle = Mapped(parent);
    EXPECT_EQ(Mapped(child), handle);
    EXPECT_EQ(Mapped(grandChild), handle);
    EXPECT_FALSE(IsMapped(hidden));
    EXPECT_FALSE(IsMapped(underHidden));
}

TEST_F(GNEntityTest, WithoutMapChildrenADescendantResolvesToNothing) {
    GameObject& parent = Object("Parent");
    GameObject& child = Object("Child", &parent);
    parent.AddComponent<GNEntity>();
    RunFrame();

    EXPECT_TRUE(IsMapped(parent));
    // The lookup does not climb to the parent: a child without a mapping of its own has no entity.
    EXPECT_FALSE(IsMapped(child));
}

TEST_F(GNEntityTest, DestroyingUnmapsActiveDescendantsAndDeletesTheEntity) {
    GameObject& parent = Object("Parent");
    GameObject& child = Object("Child", &parent);
    GameObject& hidden = Object("Hidden", &parent);
    hidden.SetActive(false);
    auto& root = parent.AddComponent<GNEntity>();
    root.SetMapChildren(true);
    RunFrame();
    const PackedEntity handle = Mapped(parent);
    // Something else mapped the inactive child: the root leaves that mapping alone.
    GNEntityMappingService::AddMapping(hidden, handle);

    // The root goes alone, so the objects are still there to be looked up.
    runtime.graph.Destroy(root);
    RunFrame();

    EXPECT_FALSE(Alive(handle));
    EXPECT_FALSE(IsMapped(parent));
    EXPECT_FALSE(IsMapped(child));
    // The mapping survives although the entity behind it is dead, so whoever made it also has to
    // remove it.
    EXPECT_TRUE(IsMapped(hidden));
}

TEST_F(GNEntityTest, WritesTheAuthoredComponentsOfItsOwnObjectOnly) {
    GameObject& object = Object("Player");
    GameObject& child = Object("Hand", &object);
    // This authoring is added before the root, while the next test adds it after; both are
    // written, because the work waits for the frame.
    auto& score = object.AddComponent<GNComponent<Score>>();
    score.Value().value = 7;
    object.AddComponent<GNEntity>();
    auto& childScore = child.AddComponent<GNComponent<Score>>();
    RunFrame();

    int entity = 0;
    ASSERT_TRUE(Mapped(object).Unpack(world, entity));
    EXPECT_EQ(world->GetPool<Score>().Get(entity).value, 7);
    EXPECT_EQ(score.PackedEntity(), Mapped(object));
    EXPECT_EQ(score.World(), world);
    // The child has no root of its own, so nothing calls Setup on its authoring and it remembers
    // no world.
    EXPECT_EQ(childScore.World(), nullptr) << "a child's authoring is not the root's to set up";
}

TEST_F(GNEntityTest, AuthoringRunsTheFirstWriteRoutineOnTheStoredValueBeforeCopying) {
    GameObject& object = Object("Stack");
    object.AddComponent<GNEntity>();
    auto& seeded = object.AddComponent<GNComponent<Seeded>>();
    seeded.Value().value = 5;
    RunFrame();

    int entity = 0;
    ASSERT_TRUE(Mapped(object).Unpack(world, entity));
    const Seeded& written = world->GetPool<Seeded>().Get(entity);
    // The authored 5 plus the 100 from Init. Had Init run on the pool's component and the copy
    // come after, this would be 5.
    EXPECT_EQ(written.value, 105);
    EXPECT_EQ(written.initCalls, 1);
    EXPECT_EQ(seeded.Value().value, 105) << "the stored value itself is initialised";
}

TEST_F(GNEntityTest, AuthoringForADeadEntityWritesNothingButRemembersIt) {
    GameObject& object = Object("Loose");
    object.AddComponent<GNEntity>();
    GNComponent<Score>& score = object.AddComponent<GNComponent<Score>>();
    const int entity = world->NewEntity();
    const PackedEntity handle = world->PackEntity(entity);
    // The handle was packed while the entity lived and is stale from here on.
    world->DelEntity(entity);

    score.Setup(world, handle);
    // A null world must be survived as well, and the handle is still remembered.
    score.Setup(nullptr, handle);

    EXPECT_EQ(score.PackedEntity(), handle);
    EXPECT_EQ(world->GetPool<Score>().Has(entity), false);
}

TEST_F(GNEntityTest, ARootWithoutWorldsServiceMakesNoEntityAndSaysWhy) {
    std::string error;
    // The listener writes to a local string by reference, so it is removed before the function
    // ends.
    const int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            error = text;
        }
    });
    GameObject& object = Object("Orphan");
    auto& root = object.AddComponent<GNEntity>();
    IGNContainer* empty = nullptr;
    // From here Container gives the container of this newer root, in which no service was bound.
    runtime.graph.CreateObject("Second root").AddComponent<GNContextRoot>();
    empty = GNContextRoot::Container();
    // Injects the component by hand and runs no frame, so the fixture's own container never gets
    // to supply its service.
    empty->Inject(&root);
    engine::RemoveLogListener(listener);

    EXPECT_EQ(root.World(), nullptr);
    EXPECT_FALSE(IsMapped(object));
    EXPECT_NE(error.find("no worlds service"), std::string::npos) << error;
}

}  // namespace
}  // namespace Gannet
