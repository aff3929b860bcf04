#pragma once
// A character that walks the navigation mesh of its graph (NavMesh) on the graph's crowd: it
// follows a path to its destination, steers around the other agents, speeds up at
// `acceleration` up to `speed`, slows down on arrival and stops within `stoppingDistance`. Each
// frame, after the components' updates, the mesh moves the agent's object to its place on the
// crowd and turns its yaw towards its velocity at `angularSpeed`.
//
// The agent owns its object's position while it is enabled: an object moved by other code (a
// pool's spawn) is warped there at the next step, walking on to its destination. A disabled agent
// leaves the crowd and keeps where it stands; enabled again, it joins the crowd at the mesh point
// nearest its object (isOnNavMesh is false when there is none). A destination off the mesh is moved
// to the nearest mesh point; one that cannot be reached ends the walk at the reachable point
// nearest to it. Paths are searched a bounded amount per frame, so pathPending may stay true for a
// frame or two after SetDestination.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace engine {

class NavMesh;

class NavMeshAgent final : public Component {
public:
    /// Top speed, metres per second.
    float speed = 3.5f;
    /// How fast the object turns towards where it walks, degrees per second.
    float angularSpeed = 360.0f;
    /// Metres per second squared.
    float acceleration = 8.0f;
    /// The walk ends this far from the destination.
    float stoppingDistance = 0.1f;
    /// The agent's footprint, for avoidance between agents.
    float radius = 0.4f;
    float height = 1.8f;

    /// Walks to the mesh point nearest `target`; false (and nothing changes) when the agent is
    /// disabled, there is no mesh or no mesh point near enough.
    bool SetDestination(const glm::vec3& target);
    /// The mesh point of the last SetDestination or Warp.
    const glm::vec3& destination() const { return destination_; }
    /// Stops the walk: the agent brakes and stands.
    void ResetPath();
    /// Metres left along the path; 0 with no path.
    float remainingDistance() const;
    /// The path to the destination is still being searched.
    bool pathPending() const;
    bool hasPath() const { return hasPath_; }
    /// Has a path and has come within stoppingDistance of its end.
    bool arrived() const;
    /// World velocity, metres per second; zero off the crowd.
    glm::vec3 velocity() const;
    /// Moves the agent (and its object) to the mesh point nearest `position` and ends its walk;
    /// false (and nothing moves) when there is no mesh point near enough.
    bool Warp(const glm::vec3& position);
    /// The agent stands on the mesh, in the crowd.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    /// Throws AuthoringError for values out of range (a speed, radius or height not above 0 ...).
    void CheckAuthoring() const override;
    static void DescribeFields(FieldList<NavMeshAgent>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    NavMesh* mesh_ = nullptr;  // while enabled
    int crowdIndex_ = -1;      // slot on the mesh's crowd, -1 off it
    glm::vec3 destination_{0.0f};
    glm::vec3 end_{0.0f};     // where the walk ended, once stopped_
    glm::vec3 placed_{0.0f};  // where the mesh last put its object
    bool hasPath_ = false;
    bool stopped_ = false;  // arrived: the crowd no longer moves it
};

}  // namespace engine
