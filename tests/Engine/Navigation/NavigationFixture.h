#pragma once
// Shared by the navigation tests: a bare scene graph with its navigation mesh, walkable slabs
// and obstacles placed in code, agents, and frames that step the crowd after the updates.

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/Transform.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::navigation_test {

constexpr double kFrame = 1.0 / 60.0;

class NavigationFixture : public ::testing::Test, protected test_support::BareWorld {
protected:
    // A slab of `size` whose top is at y = 0, centred on `middle` across.
    NavMeshSurface& Ground(const glm::vec3& middle, const glm::vec2& size) {
        GameObject& object = graph.CreateObject("Ground");
        object.transform().SetPosition({middle.x, -0.1f, middle.z});
        auto& surface = object.AddComponent<NavMeshSurface>();
        surface.size = {size.x, 0.2f, size.y};
        return surface;
    }

    NavMeshObstacle& Obstacle(const glm::vec3& middle, const glm::vec3& size) {
        GameObject& object = graph.CreateObject("Obstacle");
        object.transform().SetPosition(middle);
        auto& obstacle = object.AddComponent<NavMeshObstacle>();
        obstacle.size = size;
        return obstacle;
    }

    NavMeshAgent& Agent(const glm::vec3& at, const std::string& name = "Walker") {
        GameObject& object = graph.CreateObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<NavMeshAgent>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(kFrame, [this] { mesh.Update(static_cast<float>(kFrame)); });
        }
    }

    // Frames until `done` holds, at most `limit`; how many it took, or -1.
    template <class Done>
    int FramesUntil(Done done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done()) {
                return i;
            }
        }
        return -1;
    }

    static glm::vec3 Where(const NavMeshAgent& agent) { return agent.transform().position(); }

    test_support::LogCapture log;
    NavMesh mesh{graph};
};

}  // namespace engine::navigation_test
