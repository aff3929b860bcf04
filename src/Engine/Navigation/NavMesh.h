#pragma once
// The navigation mesh of a scene graph and the crowd of its agents, on Recast, Detour and
// DetourCrowd. The mesh is built from the enabled NavMeshSurface boxes (walkable where their
// faces are flat enough) carved by the enabled NavMeshObstacle boxes, for agents of the settings'
// radius and height. It is built when first needed after its inputs changed (a scene loaded, a
// surface or obstacle enabled or disabled), by a query or by the next Update at the latest; a
// mesh of the same inputs is read back from the cache folder when one is set, so loading a known
// scene costs a file read. A surface or obstacle that moves changes nothing until then.
//
// Update, once per frame after the components' updates, advances the crowd (a bounded path
// search per frame, local avoidance) and moves the agents' objects. Queries answer into the
// caller's buffers. One mesh per graph; it must be made before the graph's agents are enabled
// and destroyed before the graph.

#include "Engine/Scene/GraphService.h"

#include <glm/vec3.hpp>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class SceneGraph;
struct NavMeshData;

/// How the mesh is built: the agent it is cut for and the resolution of its voxels.
struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    /// Highest ledge an agent steps up.
    float agentClimb = 0.3f;
    /// Steepest walkable slope, degrees.
    float maxSlope = 45.0f;
    /// Voxel size across and up, metres.
    float cellSize = 0.15f;
    float cellHeight = 0.02f;
};

/// What a debug view draws: the mesh's triangles (three corners each) and each agent's path
/// from where it stands through its next corners.
struct NavMeshDebugData {
    std::vector<glm::vec3> triangles;
    struct Path {
        const NavMeshAgent* agent = nullptr;
        std::vector<glm::vec3> corners;
    };
    std::vector<Path> paths;
};

/// Where the game keeps built meshes: $XDG_CACHE_HOME/beach/navmesh, else
/// ~/.cache/beach/navmesh; empty (no cache) when neither variable names an absolute folder.
std::filesystem::path DefaultNavMeshCacheFolder();

class NavMesh {
public:
    /// Throws std::logic_error when `graph` already has a mesh.
    explicit NavMesh(SceneGraph& graph, NavMeshSettings settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The mesh of `graph`, or null when it has none.
    static NavMesh* Of(const SceneGraph& graph);

    const NavMeshSettings& settings() const { return settings_; }
    /// Where built meshes are kept, by a hash of their inputs; empty (the default) keeps none.
    void SetCacheFolder(std::filesystem::path folder);

    /// The crowd's step: paths searched, agents steered and moved, objects placed and turned.
    void Update(float deltaTime);

    /// A mesh exists (built now if its inputs changed): false when no surface gives one.
    bool built() const;
    int polygonCount() const;
    /// Agents in the crowd now.
    int agentCount() const;
    /// Milliseconds the last build took (a cache read included); 0 before the first.
    double lastBuildMilliseconds() const { return lastBuildMilliseconds_; }
    /// The last build came from the cache folder.
    bool lastBuildFromCache() const { return lastBuildFromCache_; }

    /// The mesh point nearest `position` within `maxDistance`, into `out`; false when none.
    bool SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& out) const;
    /// The corners of the shortest path from the mesh point nearest `from` to the one nearest
    /// `to`, both ends included, into `corners`; when `to` cannot be reached the path ends at
    /// the reachable point nearest it. False (and `corners` empty) when either end is off the
    /// mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to,
                       std::vector<glm::vec3>& corners) const;

    /// Fills `out` for a debug view (its buffers are reused).
    void DebugDraw(NavMeshDebugData& out) const;

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;
    friend class NavMeshObstacle;

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    // Rebuilds the mesh (and re-seats the crowd) when its inputs changed. Const because the
    // mesh is a cache of its inputs: queries build it when they first need it.
    void Refresh() const;
    // Puts every enabled agent on a fresh crowd, where it stands, walking on to its
    // destination.
    void SeatAgents() const;
    // One agent on the crowd; false when the crowd is full or it stands off the mesh.
    bool Seat(NavMeshAgent& agent) const;
    void Unseat(NavMeshAgent& agent) const;
    // Takes a seated agent off the crowd and back on where its object stands, walking on.
    void Reseat(NavMeshAgent& agent) const;
    // Sends a seated agent to the mesh point nearest `target`; false when there is none.
    bool RequestMove(NavMeshAgent& agent, const glm::vec3& target) const;
    // Moves and turns the object of a seated agent after the crowd's step, and ends its walk
    // on arrival.
    void Place(NavMeshAgent& agent, float deltaTime) const;
    void DebugPaths(std::vector<NavMeshDebugData::Path>& out) const;

    SceneGraph& graph_;
    NavMeshSettings settings_;
    std::filesystem::path cacheFolder_;
    mutable std::unique_ptr<NavMeshData> data_;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavMeshAgent*> agents_;
    mutable bool dirty_ = false;
    mutable double lastBuildMilliseconds_ = 0.0;
    mutable bool lastBuildFromCache_ = false;
    GraphService<NavMesh> served_;
};

}  // namespace engine
