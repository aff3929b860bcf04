// Building the mesh: the surfaces and obstacles as boxes of triangles, then Recast's pipeline
// for one tile (voxels, walkable spans, regions, contours, polygons, detail) and Detour's data.

#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/NavMesh_local.h"
#include "Engine/Scene/Transform.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Beyond this many voxels a side (300 m at the default resolution) the build would take
// seconds and hundreds of megabytes: a surface that large is an authoring mistake.
constexpr int kMaxGridSide = 2048;
// Detour's default filter passes only polygons with some flag set, so a polygon left at 0 is never
// walked.
constexpr unsigned short kWalkableFlag = 1;

// The 12 triangles of the box `size` around `center` in `transform`'s space, faces outward.
void AddBox(NavMeshInput& input, const Transform& transform, const glm::vec3& center,
            const glm::vec3& size, bool carving) {
    const glm::mat4& toWorld = transform.localToWorldMatrix();
    // The list holds three floats a vertex, so after one box (24 floats) the next box's corners
    // start at index 8.
    const int first = static_cast<int>(input.vertices.size() / 3);
    std::array<glm::vec3, 8> corners;
    // The bits of i choose the side on x, y and z: corner 5 is (+, -, +), which for a size of (2,
    // 1, 4) lies at (1, -0.5, 2) from the center.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                             (i & 4) ? 0.5f : -0.5f};
        corners[i] = glm::vec3(toWorld * glm::vec4(center + size * sign, 1.0f));
        input.vertices.insert(input.vertices.end(), {corners[i].x, corners[i].y, corners[i].z});
    }
    const glm::vec3 middle = glm::vec3(toWorld * glm::vec4(center, 1.0f));
    // Each face's corners in order around it; its winding is set from where it lies.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : kFaces) {
        const glm::vec3& a = corners[face[0]];
        // The midpoint of a face's diagonal is the middle of the face, so this points from the
        // box's middle out through it.
        const glm::vec3 outward = (a + corners[face[2]]) * 0.5f - middle;
        // Recast takes a triangle's normal as (b - a) x (c - a).
        const bool flip =
            glm::dot(glm::cross(corners[face[1]] - a, corners[face[2]] - a), outward) < 0.0f;
        // Flipping keeps the first corner and swaps the second and fourth: {0, 2, 6, 4} becomes
        // {0, 4, 6, 2}, cut into the triangles 0-4-6 and 0-6-2.
        const std::array<int, 4> order = flip ? std::array{face[0], face[3], face[2], face[1]}
                                              : std::array{face[0], face[1], face[2], face[3]};
        for (const auto& triangle :
             {std::array{order[0], order[1], order[2]}, std::array{order[0], order[2], order[3]}}) {
            for (int corner : triangle) {
                input.triangles.push_back(first + corner);
            }
            // One entry per triangle, not per box: the build takes its triangle count from this
            // list.
            input.carving.push_back(carving ? 1 : 0);
        }
    }
}

// Frees a Recast object with Recast's own function, also when a later step throws.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const char* step) {
    if (!done) {
        throw std::runtime_error(std::string("the navigation mesh build failed at ") + step);
    }
}

}  // namespace

// The order of the lists shows in the result: the same boxes in another order hash to another
// cache key.
NavMeshInput GatherNavMeshInput(const std::vector<NavMeshSurface*>& surfaces,
                                const std::vector<NavMeshObstacle*>& obstacles) {
    NavMeshInput input;
    for (const NavMeshSurface* surface : surfaces) {
        AddBox(input, surface->transform(), surface->center, surface->size, false);
    }
    for (const NavMeshObstacle* obstacle : obstacles) {
        AddBox(input, obstacle->transform(), obstacle->center, obstacle->size, true);
    }
    return input;
}

// Turns the triangles into the bytes of a single Detour tile. The result is empty when there is
// nothing to build from or nothing walkable is left; a step that fails throws instead.
NavMeshBlob BuildNavMeshBlob(const NavMeshInput& input, const NavMeshSettings& settings) {
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(input.carving.size());
    if (triangleCount == 0) {
        return {};
    }
    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast wants whole voxels. Height and radius round up and climb rounds down, so rounding
    // never grants the agent more than its settings do: a radius of 0.4 m at 0.15 m voxels is
    // 2.67, taken as 3, which keeps it 0.45 m from edges.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    // In voxels: at 0.15 m a simplified outline may stray about 0.2 m from the voxels' own.
    config.maxSimplificationError = 1.3f;
    // Areas in voxels: at 0.15 m a side, isolated patches under 64 (1.44 m²) are dropped, and
    // regions under 400 (9 m²) are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(input.vertices.data(), vertexCount, config.bmin, config.bmax);
    const float across = std::max(config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2]);
    // Has to come before the grid size, as converting an infinite or NaN extent to int is
    // undefined. A NaN would also slip through the size test below, where comparing it gives
    // false.
    if (!std::isfinite(across) || !std::isfinite(config.bmax[1] - config.bmin[1])) {
        throw std::runtime_error("a navigation surface or obstacle is placed beyond every bound");
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (across / config.cs > kMaxGridSide) {
        throw std::runtime_error(fmt::format(
            "the navigation surfaces span {:.0f} x {:.0f} m, more than the {:.0f} m a side one "
            "mesh covers",
            config.bmax[0] - config.bmin[0], config.bmax[2] - config.bmin[2],
            kMaxGridSide * config.cs));
    }

    // Voxels: walkable triangles where flat enough, carving ones never.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(solid && rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                         config.bmax, config.cs, config.ch),
            "the voxel grid");
    // Starts as all unwalkable, because the marking only sets the triangles that are flat enough
    // and leaves the others as they were.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, input.vertices.data(), vertexCount,
                            input.triangles.data(), triangleCount, areas.data());
    // A box's flat top passes the slope test, so an obstacle's triangles are set back here. They
    // are still rasterized, and so fill the space they stand in.
    for (int i = 0; i < triangleCount; ++i) {
        if (input.carving[i]) {
            areas[i] = RC_NULL_AREA;
        }
    }
    Require(
        rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, input.triangles.data(),
                             areas.data(), triangleCount, *solid, config.walkableClimb),
        "rasterizing");
    // The order matters: this filter adds walkable spans, those no more than the climb above a
    // walkable neighbour below them, and the next two then remove spans beside a drop and spans
    // without headroom, the added ones included.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    // Walkable area, kept an agent's radius from every edge, split into regions.
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(compact && rcBuildCompactHeightfield(&context, config.walkableHeight,
                                                 config.walkableClimb, *solid, *compact),
            "the walkable spans");
    // The compact form holds all that the later steps read, so the voxel grid's memory is given
    // back early.
    solid.reset();
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "the erosion");
    // The regions grow along this field, so it has to be there before them, and it has to follow
    // the erosion, which changes the area it measures.
    Require(rcBuildDistanceField(&context, *compact), "the distance field");
    Require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea),
            "the regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(contours && rcBuildContours(&context, *compact, config.maxSimplificationError,
                                        config.maxEdgeLen, *contours),
            "the contours");
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons),
            "the polygons");
    // The polygons alone are coarse in height; this samples the compact spans for heights between
    // their corners, which is why those must live until here.
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "the detail mesh");
    // Happens when the surfaces are too small, too steep or wholly carved. Detour refuses to make
    // data without polygons, so going on would turn an empty mesh into an error.
    if (polygons->npolys == 0) {
        return {};
    }
    // Recast leaves the flags at 0, and Detour copies them below, so they are set in between.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the voxel counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    std::memcpy(params.bmin, polygons->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, polygons->bmax, sizeof params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets Detour find the polygons in a box, as nearest-point queries need, without
    // testing each one.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "the Detour data");
    // The bytes are copied out because they belong to Detour's allocator and must go back through
    // dtFree.
    NavMeshBlob blob(data, data + size);
    dtFree(data);
    return blob;
}

}  // namespace engine
