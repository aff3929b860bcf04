#pragma once
// A scene for the physics event tests: a runtime with a context root and the default world,
// objects placed with colliders and entity roots, and one fixed step per frame. Clean() runs
// the clean system, as the end of the fixed-step group does.

#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Ecs/Systems.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNEntity.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DCleanSystem.h"
#include "Gannet/RegisterGannetComponents.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Gannet {

class Physics3DTestScene : public ::testing::Test {
protected:
    Physics3DTestScene() : runtime({BEACH_TEST_DATA_DIR, 1}) {
        engine::SetTerminalLogEnabled(false);
        RegisterGannetComponents(runtime.registry);
        runtime.graph.CreateObject("Root").AddComponent<GNContextRoot>();
        IGNContainer& container = *GNContextRoot::Container();
        container.Bind<IGNWorldsService>(std::make_unique<GNWorldsService>());
        world = &container.Resolve<IGNWorldsService>()->Default();
        GNEntityMappingService::Clean();
        clean = std::make_unique<engine::ecs::Systems>(world, &container);
        clean->Add(std::make_unique<GNPhysics3DCleanSystem>()).Init();
    }
    ~Physics3DTestScene() override {
        GNEntityMappingService::Clean();
        engine::SetTerminalLogEnabled(true);
    }

    /// An object at `position` with an entity root.
    engine::GameObject& Entity(const std::string& name, const glm::vec3& position = {}) {
        engine::GameObject& object = runtime.graph.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<GNEntity>();
        return object;
    }
    /// A moving ball of radius 0.5 with an entity root.
    engine::GameObject& Ball(const std::string& name, const glm::vec3& position) {
        engine::GameObject& ball = Entity(name, position);
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        ball.AddComponent<engine::Rigidbody>();
        return ball;
    }

    /// One frame holding exactly one fixed step (and the starts of new objects).
    void Step() { runtime.loop.RunFrame(runtime.time.fixedDeltaTime()); }
    void Clean() { clean->Run(); }

    static engine::ecs::PackedEntity Handle(const engine::GameObject& object) {
        engine::ecs::PackedEntity handle;
        EXPECT_TRUE(GNEntityMappingService::GetEntityPacked(object, handle)) << object.name();
        return handle;
    }
    /// The handles in `object`'s event of type Event, empty when it has none.
    template <class Event>
    std::vector<engine::ecs::PackedEntity> Others(const engine::GameObject& object) {
        int entity = 0;
        engine::ecs::Pool<Event>& pool = world->GetPool<Event>();
        if (!Handle(object).Unpack(world, entity) || !pool.Has(entity)) {
            return {};
        }
        const GNPackedEntitySet& other = pool.Get(entity).Other;
        return {other.begin(), other.end()};
    }
    using Handles = std::vector<engine::ecs::PackedEntity>;

    engine::Runtime runtime;
    engine::ecs::World* world = nullptr;
    std::unique_ptr<engine::ecs::Systems> clean;
};

}  // namespace Gannet
