#pragma once
// A world for the zone systems: a context root with the worlds and events services, the
// fixed-step systems (the zones, then the physics clean) and the per-frame ones (event zones,
// then the zone timers), run by hand. Enter and Leave stand in for the physics trigger events
// of one fixed step.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZoneTimer.h"
#include "Client/Features/InteractionZoneModule/Systems/InteractionZoneSystem.h"
#include "Client/Features/InteractionZoneModule/Systems/InteractionZoneTimerSystem.h"
#include "Client/Features/InteractionZoneModule/Systems/SimpleInteractionZoneSystem.h"
#include "Client/Features/SendEventZoneModule/Systems/SendEventZoneSystem.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Ecs/Systems.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DCleanSystem.h"
#include "Gannet/Events/GNEventsService.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/TagRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Client {

class ZoneTestWorld : public ::testing::Test {
protected:
    ZoneTestWorld() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        engine::SetTerminalLogEnabled(false);
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        Gannet::IGNContainer& container = *Gannet::GNContextRoot::Container();
        container.Bind<Gannet::IGNWorldsService>(std::make_unique<Gannet::GNWorldsService>());
        container.Bind<Gannet::IGNEventsService>(std::make_unique<Gannet::GNEventsService>());
        world = &container.Resolve<Gannet::IGNWorldsService>()->Default();
        events = container.Resolve<Gannet::IGNEventsService>();

        fixed = std::make_unique<engine::ecs::Systems>(world, &container);
        auto zones = std::make_unique<InteractionZoneSystem>();
        zoneSystem = zones.get();
        fixed->Add(std::make_unique<SimpleInteractionZoneSystem>())
            .Add(std::move(zones))
            .Add(std::make_unique<Gannet::GNPhysics3DCleanSystem>())
            .Init();
        update = std::make_unique<engine::ecs::Systems>(world, &container);
        update->Add(std::make_unique<SendEventZoneSystem>())
            .Add(std::make_unique<InteractionZoneTimerSystem>())
            .Init();
    }
    ~ZoneTestWorld() override { engine::SetTerminalLogEnabled(true); }

    /// A full zone accepting `tags` after `delay` seconds.
    int FullZone(std::vector<Gannet::GNTag> tags, float delay) {
        const int zone = world->NewEntity();
        InteractionZone& settings = world->GetPool<InteractionZone>().Add(zone);
        settings.canInteractTags = std::move(tags);
        settings.delayToCanInteract = delay;
        return zone;
    }
    int SimpleZone() {
        const int zone = world->NewEntity();
        world->GetPool<SimpleInteractionZone>().Add(zone);
        return zone;
    }
    /// An entity carrying `tags` (none: untagged, which every zone accepts).
    engine::ecs::PackedEntity Tagged(std::vector<Gannet::GNTag> tags) {
        const int entity = world->NewEntity();
        world->GetPool<Gannet::TagRef>().Add(entity).tags = std::move(tags);
        return world->PackEntity(entity);
    }
    engine::ecs::PackedEntity Untagged() { return world->PackEntity(world->NewEntity()); }

    /// One fixed step in which `entity` entered (or left) `zone`.
    void Enter(int zone, engine::ecs::PackedEntity entity) {
        Gannet::GNEventOf(world->GetPool<Gannet::GNTrigger3D_Enter>(), zone).Other.Add(entity);
        fixed->Run();
    }
    void Leave(int zone, engine::ecs::PackedEntity entity) {
        Gannet::GNEventOf(world->GetPool<Gannet::GNTrigger3D_Exit>(), zone).Other.Add(entity);
        fixed->Run();
    }
    /// One frame of `seconds`, with the per-frame zone systems.
    void Frame(float seconds) {
        runtime.loop.RunFrame(seconds);
        update->Run();
    }

    /// The entities admitted into `zone`; empty when it has no CanInteract.
    std::vector<engine::ecs::PackedEntity> Admitted(int zone) {
        auto& canInteract = world->GetPool<CanInteract>();
        if (!canInteract.Has(zone)) {
            return {};
        }
        const Gannet::GNPackedEntitySet& set = canInteract.Get(zone).InteractingPackedEntity;
        EXPECT_FALSE(set.Empty()) << "CanInteract stays only while someone is admitted";
        return {set.begin(), set.end()};
    }
    using Handles = std::vector<engine::ecs::PackedEntity>;

    const Gannet::GNTag& kCash = Gannet::Generated::GNTags::Items__Cash();
    const Gannet::GNTag& kPlayer = Gannet::Generated::GNTags::Player__Player();

    engine::Runtime runtime;
    engine::ecs::World* world = nullptr;
    Gannet::IGNEventsService* events = nullptr;
    InteractionZoneSystem* zoneSystem = nullptr;
    std::unique_ptr<engine::ecs::Systems> fixed;
    std::unique_ptr<engine::ecs::Systems> update;
};

}  // namespace Client
