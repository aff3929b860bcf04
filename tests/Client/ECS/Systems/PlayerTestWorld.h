#pragma once
// Shared by the player and camera system tests: a runtime (its graph, physics world and clock)
// with a context root, whose container holds the worlds service; one group of the systems under
// test, run by hand in a frame or in a fixed step; scene objects with their entities.

#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Ecs/Systems.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNWorldsService.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Client {

class PlayerTestWorld : public ::testing::Test {
protected:
    explicit PlayerTestWorld(const std::filesystem::path& assets = BEACH_TEST_DATA_DIR)
        : runtime({assets, 1}) {
        engine::SetTerminalLogEnabled(false);
        // The root makes the container and the run's clock the systems'.
        runtime.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        container = Gannet::GNContextRoot::Container();
        container->Bind<Gannet::IGNWorldsService>(std::make_unique<Gannet::GNWorldsService>());
        world = &container->Resolve<Gannet::IGNWorldsService>()->Default();
    }
    ~PlayerTestWorld() override { engine::SetTerminalLogEnabled(true); }

    /// Builds the group of `Systems...`, in that order, and initialises it.
    template <class... Systems>
    void Use() {
        systems = std::make_unique<engine::ecs::Systems>(world, container);
        (systems->Add(std::make_unique<Systems>()), ...);
        systems->Init();
    }
    /// One frame of `seconds` (the engine's part first, physics included), then the group.
    void Frame(float seconds) {
        runtime.loop.RunFrame(seconds);
        systems->Run();
    }
    /// The group run inside one fixed step of `seconds`.
    void FixedStep(float seconds) {
        runtime.time.SetFixedDeltaTime(seconds);
        runtime.time.BeginFrame(seconds);
        ASSERT_TRUE(runtime.time.BeginFixedStep());
        // Leaves the fixed step even when the group throws.
        struct LeaveFixedStep {
            engine::Time& time;
            ~LeaveFixedStep() {
                while (time.BeginFixedStep()) {
                }
            }
        } leave{runtime.time};
        systems->Run();
    }

    /// A scene object at `position` and its entity, which has the object's TransformRef.
    int Entity(const std::string& name, const glm::vec3& position, engine::GameObject** object) {
        engine::GameObject& made = runtime.graph.CreateObject(name);
        made.transform().SetPosition(position);
        const int entity = world->NewEntity();
        world->GetPool<Gannet::TransformRef>().Add(entity).instance = &made.transform();
        if (object) {
            *object = &made;
        }
        return entity;
    }
    engine::Transform& TransformOf(int entity) {
        return *world->GetPool<Gannet::TransformRef>().Get(entity).instance;
    }

    engine::Runtime runtime;
    Gannet::IGNContainer* container = nullptr;
    engine::ecs::World* world = nullptr;
    std::unique_ptr<engine::ecs::Systems> systems;
};

}  // namespace Client
