/*
 * Keeps a navigation mesh for a scene graph and answers nearest-point, path and debug queries on
 * it. Adding or removing a surface or obstacle only sets dirty_; the next query calls Refresh,
 * which takes a blob from the cache or builds one, loads it into data_ and seats the agents. When
 * that fails or yields nothing, data_ stays null and position and path queries return false.
 * Surfaces and obstacles are held by address, so they must be removed before they are destroyed.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMesh_local.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Removes every occurrence of the address; an item that is not listed leaves the list as it was.
template <class T>
void Forget(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

NavMesh::NavMesh(SceneGraph& graph, NavMeshSettings settings)
    : graph_(graph),
      settings_(settings),
      served_(graph, *this, "this scene graph already has a navigation mesh") {}

// Agents still listed here may outlive the mesh, so their pointer to it is cleared rather than
// left dangling.
NavMesh::~NavMesh() {
    for (NavMeshAgent* agent : agents_) {
        agent->mesh_ = nullptr;
        agent->crowdIndex_ = -1;
    }
}

NavMesh* NavMesh::Of(const SceneGraph& graph) {
    return GraphService<NavMesh>::Find(graph);
}

void NavMesh::SetCacheFolder(std::filesystem::path folder) {
    cacheFolder_ = std::move(folder);
}

void NavMesh::AddSurface(NavMeshSurface& surface) {
    surfaces_.push_back(&surface);
    dirty_ = true;
}

void NavMesh::RemoveSurface(NavMeshSurface& surface) {
    Forget(surfaces_, surface);
    dirty_ = true;
}

void NavMesh::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    dirty_ = true;
}

void NavMesh::RemoveObstacle(NavMeshObstacle& obstacle) {
    Forget(obstacles_, obstacle);
    dirty_ = true;
}

void NavMesh::Refresh() const {
    if (!dirty_) {
        return;
    }
    // Cleared before the work, so a failed build is not repeated by every query but waits for the
    // next change.
    dirty_ = false;
    const auto start = std::chrono::steady_clock::now();
    lastBuildFromCache_ = false;
    data_.reset();
    try {
        const NavMeshInput input = GatherNavMeshInput(surfaces_, obstacles_);
        // The key covers the settings as well as the geometry, so changing either looks up a
        // different cache entry.
        const std::uint64_t key = HashNavMeshInput(input, settings_);
        NavMeshBlob blob;
        if (!cacheFolder_.empty()) {
            // An empty blob means the cache had nothing to offer, and the build below takes over.
            blob = ReadCachedNavMesh(cacheFolder_, key);
            lastBuildFromCache_ = !blob.empty();
        }
        if (blob.empty()) {
            blob = BuildNavMeshBlob(input, settings_);
            // An empty result is not stored, since reading it back would look like a miss anyway.
            if (!cacheFolder_.empty() && !blob.empty()) {
                WriteCachedNavMesh(cacheFolder_, key, blob);
            }
        }
        if (!blob.empty()) {
            data_ = LoadNavMeshData(std::move(blob));
        }
        SeatAgents();
    } catch (const std::exception& error) {
        LogError("{}: agents stay where they are", error.what());
        // The exception may have come from SeatAgents, after data_ was set, so the data is dropped
        // here too.
        data_.reset();
        SeatAgents();
    }
    lastBuildMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    SeatAgents();
}

// Can take as long as a whole build, since it refreshes first.
bool NavMesh::built() const {
    Refresh();
    return data_ != nullptr;
}

int NavMesh::polygonCount() const {
    Refresh();
    return data_ ? data_->polygons : 0;
}

bool NavMesh::SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& out) const {
    Refresh();
    // Written so that a NaN distance is refused along with negative ones. `out` is left untouched
    // whenever the result is false.
    if (!data_ || !(maxDistance >= 0.0f)) {
        return false;
    }
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    data_->query->findNearestPoly(&position.x, extents, &data_->filter, &ref, nearest);
    if (!ref) {
        return false;
    }
    const glm::vec3 found{nearest[0], nearest[1], nearest[2]};
    // The search box is a cube; the answer must lie in its sphere.
    if (glm::length(found - position) > maxDistance) {
        // With maxDistance 1, a point 0.8 away along both x and z is inside the cube but about
        // 1.13 away, so it is refused.
        return false;
    }
    out = found;
    return true;
}

// Snaps both ends to nearby polygons, finds a chain of polygons between them, then reduces it to
// corner points. An unreachable target still returns true, with a path that stops short of it.
// `corners` is emptied even on failure. The buffers in data_ are overwritten by each call, so two
// calls must not overlap.
bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to,
                            std::vector<glm::vec3>& corners) const {
    corners.clear();
    Refresh();
    if (!data_) {
        return false;
    }
    NavMeshData& data = *data_;
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    float startPoint[3];
    float endPoint[3];
    if (!FindNearestPoly(data, from, kReachHalfExtents, start, startPoint) ||
        !FindNearestPoly(data, to, kReachHalfExtents, end, endPoint)) {
        return false;
    }
    int polygons = 0;
    data.query->findPath(start, end, startPoint, endPoint, &data.filter, data.path.data(),
                         &polygons, kMaxPathPolygons);
    if (polygons == 0) {
        return false;
    }
    // A partial path ends at the point of its last polygon nearest the target.
    if (data.path[polygons - 1] != end) {
        data.query->closestPointOnPoly(data.path[polygons - 1], endPoint, endPoint, nullptr);
    }
    int count = 0;
    data.query->findStraightPath(startPoint, endPoint, data.path.data(), polygons,
                                 data.straight.data(), nullptr, nullptr, &count, kMaxPathPolygons);
    for (int i = 0; i < count; ++i) {
        const float* p = &data.straight[i * 3];
        corners.emplace_back(p[0], p[1], p[2]);
    }
    return count > 0;
}

// `point` has a meaning only when this returns true; reference 0 is Detour's "no polygon".
bool FindNearestPoly(const NavMeshData& data, const glm::vec3& position, const float* halfExtents,
                     dtPolyRef& ref, float* point) {
    ref = 0;
    data.query->findNearestPoly(&position.x, halfExtents, &data.filter, &ref, point);
    return ref != 0;
}

void NavMesh::DebugDraw(NavMeshDebugData& out) const {
    out.triangles.clear();
    Refresh();
    if (data_) {
        const dtNavMesh& mesh = *data_->mesh;
        for (int t = 0; t < mesh.getMaxTiles(); ++t) {
            const dtMeshTile* tile = mesh.getTile(t);
            // getMaxTiles counts slots, not loaded tiles, and an unused slot has no header.
            if (!tile || !tile->header) {
                continue;
            }
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                const dtPolyDetail& detail = tile->detailMeshes[p];
                for (int i = 0; i < detail.triCount; ++i) {
                    // Each detail triangle takes four bytes: three corner indices, then edge
                    // flags, which are not needed here.
                    const unsigned char* corner = &tile->detailTris[(detail.triBase + i) * 4];
                    for (int k = 0; k < 3; ++k) {
                        // Indices below vertCount name the polygon's own vertices, higher ones its
                        // extra detail vertices. With vertCount 5 and vertBase 10, corner 7 is
                        // detail vertex 10 + 7 - 5 = 12, whose floats start at 36.
                        const float* v = corner[k] < poly.vertCount
                                             ? &tile->verts[poly.verts[corner[k]] * 3]
                                             : &tile->detailVerts[(detail.vertBase + corner[k] -
                                                                   poly.vertCount) *
                                                                  3];
                        out.triangles.emplace_back(v[0], v[1], v[2]);
                    }
                }
            }
        }
    }
    DebugPaths(out.paths);
}

}  // namespace engine
