// The game's moving templates as zones meet them. Contacts need a moving side (docs/SceneFiles.md,
// "Who meets whom"): a walker brings its own, so a static zone sees the visitor and every worker
// walk in; an item stays static, so what its catch zone needs is a carrier that moves, which sees
// it fly up even while the carrier stands still.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/RegisterGameComponents.h"
#include "Client/Root/ContextRoot.h"
#include "Engine/App/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponent.h"
#include "Gannet/ECS/GNEntity.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/ECS/Physics3D/GNTriggerEventsProvider.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/TagRef.h"
#include "Support/LogCapture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <string>

namespace Client {
namespace {

// Boots the game runtime around a context root built in code instead of a scene, then lets each
// test pair one object that stays put with templates brought to it one at a time. The tests move
// things by writing transforms and step frames so that the contact can reach the ECS world, where
// Admits looks the pair up. A move therefore shows in Admits only after frames have run. The
// runtime, the world and the error log are shared by all the templates a test goes through.
class MovingTemplatesTest : public ::testing::Test {
protected:
    MovingTemplatesTest() {
        RegisterGame(runtime);
        // The root stays detached until its database list is filled, so that attaching it never
        // exposes a half-filled list.
        engine::GameObject& object = runtime.graph.CreateDetached("Context Root");
        auto& root = object.AddComponent<ContextRoot>();
        for (const char* database : {"Tags", "Events", "Pools", "Scenes", "UI"}) {
            root.databases.push_back({std::string("databases/") + database});
        }
        runtime.graph.Attach(object, runtime.graph.activeScene());
        Frame();
        world = &Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNWorldsService>()->Default();
    }

    // Fifty frames make a second, so the tests' Frames(2) covers 0.04 s.
    void Frame() { runtime.loop.RunFrame(0.02); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // No frame runs between instantiating and moving, so the object's first frame already finds it
    // at `position`.
    engine::GameObject& Place(const std::string& key, const glm::vec3& position) {
        engine::GameObject& object = runtime.templates.Instantiate(engine::AssetKey{key});
        object.transform().SetPosition(position);
        return object;
    }

    /// Whether `zone`'s entity holds `entry`'s entity in its CanInteract.
    bool Admits(const engine::GameObject& zone, const engine::GameObject& entry) {
        engine::ecs::PackedEntity zoneHandle;
        engine::ecs::PackedEntity entryHandle;
        int zoneEntity = 0;
        // An object without an entity, or a zone whose entity is gone, reads as not admitted
        // rather than as an error.
        if (!Gannet::GNEntityMappingService::GetEntityPacked(zone, zoneHandle) ||
            !Gannet::GNEntityMappingService::GetEntityPacked(entry, entryHandle) ||
            !zoneHandle.Unpack(world, zoneEntity)) {
            return false;
        }
        // Has goes before Get because the zone's entity may carry no CanInteract, which counts as
        // admitting nobody.
        auto& canInteract = world->GetPool<CanInteract>();
        return canInteract.Has(zoneEntity) &&
               canInteract.Get(zoneEntity).InteractingPackedEntity.Contains(entryHandle);
    }

    // Declared before the runtime, so it is constructed first and destroyed last, and outlives the
    // runtime's teardown.
    test_support::LogCapture log;
    engine::Runtime runtime{engine::RuntimeSettings{BEACH_ASSETS_DIR, 1}};
    // Borrowed from the worlds service; null until the constructor's last line.
    engine::ecs::World* world = nullptr;
};

TEST_F(MovingTemplatesTest, AStaticZoneSeesTheVisitorAndEveryWorkerWalkIn) {
    engine::GameObject& zone = runtime.graph.CreateObject("Zone");
    zone.transform().SetPosition({0, 0, 0});
    auto& volume = zone.AddComponent<engine::BoxCollider>();
    // Centred on the origin, the box reaches 1 to each side, so a walker placed at x = 6 starts
    // well outside it.
    volume.SetSize({2, 2, 2});
    volume.SetTrigger(true);
    zone.AddComponent<Gannet::GNTriggerEventsProvider>();
    zone.AddComponent<Gannet::GNEntity>();
    zone.AddComponent<Gannet::GNComponent<SimpleInteractionZone>>();

    for (const char* key : {"prefabs/Characters/Buyer", "prefabs/Workers/BarCashier",
                            "prefabs/Workers/LoungersCashier", "prefabs/Workers/LoungersCleaner",
                            "prefabs/Workers/LoungersCollector"}) {
        SCOPED_TRACE(key);
        engine::GameObject& walker = Place(key, {6, 0, 0});
        // Checking for no admission first ties the later one to the move to the origin.
        Frames(2);
        EXPECT_FALSE(Admits(zone, walker));
        walker.transform().SetPosition({0, 0, 0});
        Frames(2);
        EXPECT_TRUE(Admits(zone, walker));
        // One zone serves every template, so each walker is removed and two frames pass before the
        // next is placed.
        runtime.graph.Destroy(walker);
        Frames(2);
    }
    // The streamed front() is evaluated only when the expectation fails, that is when the list has
    // an entry.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The roles are swapped here: the item is the zone whose CanInteract is read, and the carrier is
// the entry.
TEST_F(MovingTemplatesTest, AnItemFlownUpToACarrierStandingStillAdmitsIt) {
    engine::GameObject& carrier = runtime.graph.CreateObject("Carrier");
    carrier.transform().SetPosition({0, 0, 0});
    carrier.AddComponent<engine::CharacterController>();
    carrier.AddComponent<Gannet::GNEntity>();
    carrier.AddComponent<Gannet::GNComponent<Gannet::TagRef>>().tags = {
        Gannet::Generated::GNTags::Player__Player()};

    for (const char* key : {"prefabs/Items/Cash", "prefabs/Items/BarFood", "prefabs/Items/Lounger",
                            "prefabs/Trash/Trash1", "prefabs/SeaItem/SeaItem1"}) {
        SCOPED_TRACE(key);
        engine::GameObject& item = Place(key, {8, 0, 0});
        Frames(2);
        EXPECT_FALSE(Admits(item, carrier));
        // The item covers the distance in eight steps of 1, a frame each: x = 7 after the first, 0
        // after the last. The carrier's transform is not touched.
        for (int step = 1; step <= 8; ++step) {
            item.transform().SetPosition({8.0f - static_cast<float>(step), 0, 0});
            Frame();
        }
        Frames(2);
        EXPECT_TRUE(Admits(item, carrier));
        runtime.graph.Destroy(item);
        Frames(2);
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
