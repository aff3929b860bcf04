/*
 * Checks the rules for authoring components at the three points where they apply: loading a scene
 * file, starting an object built in code, and calling Setup directly. One table describes each
 * broken object both as scene text and as a builder function, and both ways have to give the same
 * message. In each case the refusal must come before anything is written, so the tests also look
 * at the entity count, the object mapping and the component pools.
 */
#include "Engine/App/Runtime.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNAuthoringRules.h"
#include "Gannet/ECS/GNComponent.h"
#include "Gannet/ECS/GNEntity.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/RegisterGannetComponents.h"
#include "Support/LogCapture.h"
#include "Support/TempSceneFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Gannet {
namespace {

using engine::GameObject;

// Has no Validate, so no count is ever refused; it serves the rules about which components an
// object may hold.
struct Tally {
    int count = 0;
    static void DescribeFields(auto& fields) { fields.Field("count", &Tally::count); }
};

// The default of 1 passes, so only a value set on purpose breaks the rule. The bound itself is
// excluded: 0 is refused and 0.5 accepted.
struct Stride {
    float length = 1.0f;
    static void DescribeFields(auto& fields) { fields.Field("length", &Stride::length); }
    static void Validate(const Stride& stride) {
        engine::RequireAbove("length", stride.length, 0.0f);
    }
};

class GNAuthoringRulesTest : public ::testing::Test {
protected:
    // The order matters: types are registered before a scene names them, the root is added before
    // its container is fetched, and the worlds service is bound before it is resolved.
    GNAuthoringRulesTest() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        RegisterGannetComponents(runtime.registry);
        runtime.registry.Register<GNComponent<Tally>>("_Tally");
        runtime.registry.Register<GNComponent<Stride>>("_Stride");
        runtime.graph.CreateObject("Root").AddComponent<GNContextRoot>();
        IGNContainer& container = *GNContextRoot::Container();
        container.Bind<IGNWorldsService>(std::make_unique<GNWorldsService>());
        world = &container.Resolve<IGNWorldsService>()->Default();
        // The mapping is static and outlives the fixture, so it is emptied at both ends to keep
        // tests apart.
        GNEntityMappingService::Clean();
    }
    ~GNAuthoringRulesTest() override { GNEntityMappingService::Clean(); }

    // The message of loading a scene of one object "Crate" with these components; empty when
    // it loads.
    std::string LoadError(const std::string& components) {
        // The argument is the inside of a JSON array, so it may hold several components separated
        // by commas.
        const test_support::TempSceneFile file(R"({"objects": [{"name": "Crate", "components": [)" +
                                               components + "]}]}");
        try {
            runtime.scenes.LoadScene(file.path());
            // Loading alone does not start the objects; the frame does, and that is when a
            // well-made object gets its entity.
            runtime.loop.RunFrame(1.0 / 60.0);
        } catch (const engine::AssetError& error) {
            const std::string message = error.what();
            // The first ": " ends the file's part of the message. Later ones, as after a
            // component's name, belong to the text that is compared and stay in.
            return message.substr(message.find(": ") + 2);  // after the file
        }
        return {};
    }
    bool Mapped(const GameObject& object) const {
        engine::ecs::PackedEntity handle;
        return GNEntityMappingService::GetEntityPacked(object, handle);
    }

    // Declared before the runtime, so it is still capturing while the runtime is torn down.
    test_support::LogCapture log;
    engine::Runtime runtime;
    engine::ecs::World* world = nullptr;
};

// The scene text and the builder have to list the same components in the same order, or the shared
// message would not fit both.
struct BrokenRule {
    const char* what;
    const char* components;                  // of the scene file
    std::function<void(GameObject&)> build;  // the same object, built in code
    const char* message;
};

// Each row puts sound components ahead of the offending one. Code that wrote components one by one
// as it checked them would have begun an entity by the time it met the fault, and the count of
// zero would catch that.
const BrokenRule kBrokenRules[] = {
    {"an authoring class twice",
     R"({"type": "GNEntity"}, {"type": "_Tally"}, {"type": "_Stride"}, {"type": "_Tally"})",
     [](GameObject& object) {
         object.AddComponent<GNEntity>();
         object.AddComponent<GNComponent<Tally>>();
         object.AddComponent<GNComponent<Stride>>();
         object.AddComponent<GNComponent<Tally>>();
     },
     R"(object "Crate", component "_Tally": more than one on the object, which takes at most one )"
     R"(of each authoring class)"},
    {"two entity roots", R"({"type": "GNEntity"}, {"type": "_Tally"}, {"type": "GNEntity"})",
     [](GameObject& object) {
         object.AddComponent<GNEntity>();
         object.AddComponent<GNComponent<Tally>>();
         object.AddComponent<GNEntity>();
     },
     R"(object "Crate", component "GNEntity": more than one GNEntity on the object)"},
    {"an authored value its type refuses",
     R"({"type": "GNEntity"}, {"type": "_Tally"}, {"type": "_Stride", "fields": {"length": -2}})",
     [](GameObject& object) {
         object.AddComponent<GNEntity>();
         object.AddComponent<GNComponent<Tally>>();
         object.AddComponent<GNComponent<Stride>>().length = -2.0f;
     },
     R"(object "Crate", component "_Stride", field "length": must be above 0, got -2)"},
};

TEST_F(GNAuthoringRulesTest, AFileBreakingARuleFailsToLoadAndLeavesNothing) {
    for (const BrokenRule& broken : kBrokenRules) {
        SCOPED_TRACE(broken.what);
        EXPECT_EQ(LoadError(broken.components), broken.message);
        EXPECT_EQ(runtime.graph.Find("Crate"), nullptr);
    }
    // This case is not in the table, so the test for objects built in code does not run it; the
    // Setup test covers the same rule directly.
    EXPECT_EQ(LoadError(R"({"type": "_Tally"})"),
              R"(object "Crate", component "_Tally": the object has no GNEntity to write it into )"
              R"(its entity)");
    EXPECT_EQ(world->GetUsedEntitiesCount(), 0);
    EXPECT_EQ(LoadError(R"({"type": "GNEntity"}, {"type": "_Tally"}, {"type": "_Stride"})"), "")
        << "the rules themselves let a well-made object through";
    // Shows that the zero above comes from the refusals, since the same route does make an entity
    // for a sound object.
    EXPECT_EQ(world->GetUsedEntitiesCount(), 1);
}

TEST_F(GNAuthoringRulesTest, AnObjectBuiltInCodeBreakingARuleMakesNoEntityAndSaysWhy) {
    for (const BrokenRule& broken : kBrokenRules) {
        SCOPED_TRACE(broken.what);
        // Emptied each round, so the first error read below belongs to this object.
        log.errors.clear();
        GameObject& object = runtime.graph.CreateObject("Crate");
        broken.build(object);
        runtime.loop.RunFrame(1.0 / 60.0);

        ASSERT_FALSE(log.errors.empty());
        // After the prefix, the text is the same as the one given on loading. Here the failure is
        // logged and not thrown, and the object itself stays in the graph.
        EXPECT_EQ(log.errors[0], std::string("Init of 'Crate' failed: ") + broken.message);
        EXPECT_EQ(world->GetUsedEntitiesCount(), 0) << "not even a half-written one";
        EXPECT_FALSE(Mapped(object));
        runtime.graph.Destroy(object);
        // This frame lets the destruction take effect before the next round creates another
        // "Crate".
        runtime.loop.RunFrame(1.0 / 60.0);
    }
}

TEST_F(GNAuthoringRulesTest, SetupRefusesAnAuthoringOffItsRules) {
    GameObject& object = runtime.graph.CreateObject("Loose");
    auto& stride = object.AddComponent<GNComponent<Stride>>();
    // The pools are asked by the plain id, while Setup takes the packed handle.
    const int id = world->NewEntity();
    const engine::ecs::PackedEntity entity = world->PackEntity(id);
    try {
        stride.Setup(world, entity);
        ADD_FAILURE() << "set up without an entity root";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     R"(object "Loose", component "_Stride": the object has no GNEntity to write )"
                     R"(it into its entity)");
    }

    // With the root in place the first rule is met, so the next refusal can only come from the
    // length of 0.
    object.AddComponent<GNEntity>();
    stride.Value().length = 0.0f;
    EXPECT_THROW(stride.Setup(world, entity), std::invalid_argument);
    // Neither the component nor the pool has changed after two refusals, which is why the same
    // component and entity can be used again for the call that succeeds.
    EXPECT_EQ(stride.World(), nullptr) << "nothing remembered";
    EXPECT_FALSE(world->GetPool<Stride>().Has(id));

    stride.Value().length = 0.5f;
    stride.Setup(world, entity);
    EXPECT_FLOAT_EQ(world->GetPool<Stride>().Get(id).length, 0.5f);
}

}  // namespace
}  // namespace Gannet
