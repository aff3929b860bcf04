#pragma once
// Inside the navigation module: the Detour objects behind a NavMesh, and the steps of its build.

#include "Engine/Navigation/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DetourDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

/// What the mesh is built from: triangles in world space, each walkable (where flat enough) or
/// carving.
struct NavMeshInput {
    std::vector<float> vertices;         // x, y, z
    std::vector<int> triangles;          // three vertex indices each
    std::vector<unsigned char> carving;  // one per triangle
};

/// A built mesh as Detour reads it: one tile's data.
using NavMeshBlob = std::vector<unsigned char>;

/// The enabled surfaces and obstacles, as triangles.
NavMeshInput GatherNavMeshInput(const std::vector<NavMeshSurface*>& surfaces,
                                const std::vector<NavMeshObstacle*>& obstacles);
/// Runs Recast over `input`; throws std::runtime_error naming the step that failed. An input
/// with nothing walkable gives an empty blob.
NavMeshBlob BuildNavMeshBlob(const NavMeshInput& input, const NavMeshSettings& settings);

/// A hash of everything the build reads, naming the mesh in the cache.
std::uint64_t HashNavMeshInput(const NavMeshInput& input, const NavMeshSettings& settings);
/// The cached mesh of `key` in `folder`, or an empty blob when there is none; a damaged file is
/// reported with one warning and ignored.
NavMeshBlob ReadCachedNavMesh(const std::filesystem::path& folder, std::uint64_t key);
/// Keeps `blob` under `key`; a folder that cannot hold it gives one warning.
void WriteCachedNavMesh(const std::filesystem::path& folder, std::uint64_t key,
                        const NavMeshBlob& blob);

/// Search nodes of the queries NavMesh answers itself; its paths hold at most kMaxPathPolygons.
constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolygons = 256;

/// How far from a point a mesh point is looked for, by destinations, warps and path ends.
inline constexpr float kReachHalfExtents[3] = {20.0f, 10.0f, 20.0f};

struct NavMeshData {
    std::unique_ptr<dtNavMesh, DetourDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter> query;
    std::unique_ptr<dtCrowd, DetourDeleter> crowd;
    dtQueryFilter filter;
    int crowdCapacity = 0;
    int polygons = 0;
    // Buffers reused by the queries.
    std::vector<dtPolyRef> path = std::vector<dtPolyRef>(kMaxPathPolygons);
    std::vector<float> straight = std::vector<float>(kMaxPathPolygons * 3);
    // The crowd's agents this frame.
    std::vector<dtCrowdAgent*> active;
};

/// A Detour point (x, y, z) as a vector.
inline glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

/// `blob` as a Detour mesh with its query; throws std::runtime_error when Detour refuses it.
std::unique_ptr<NavMeshData> LoadNavMeshData(NavMeshBlob blob);
/// How far from its object an agent joining the crowd may be put onto the mesh.
inline constexpr float kSeatHalfExtents[3] = {2.0f, 2.0f, 2.0f};

/// The polygon nearest `position` within `halfExtents` and the point on it.
bool FindNearestPoly(const NavMeshData& data, const glm::vec3& position, const float* halfExtents,
                     dtPolyRef& ref, float* point);

}  // namespace engine
