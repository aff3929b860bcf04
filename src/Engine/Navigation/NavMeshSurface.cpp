/*
 * Keeps a walkable box listed with its graph's navigation mesh from enable to disable, and checks
 * its edges.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/AuthoringRules.h"

#include <algorithm>

namespace engine {

void NavMeshSurface::DescribeFields(FieldList<NavMeshSurface>& fields) {
    fields.Field("center", &NavMeshSurface::center).Field("size", &NavMeshSurface::size);
}

void NavMeshSurface::CheckAuthoring() const {
    // One test on the shortest edge is enough: (10, -1, 10) yields -1 and throws.
    RequireAbove("size", std::min({size.x, size.y, size.z}), 0.0f);
}

void NavMeshSurface::OnEnable() {
    // Without a mesh for the graph, nothing is added.
    if (NavMesh* mesh = NavMesh::Of(graph())) {
        mesh->AddSurface(*this);
    }
}

void NavMeshSurface::OnDisable() {
    if (NavMesh* mesh = NavMesh::Of(graph())) {
        mesh->RemoveSurface(*this);
    }
}

}  // namespace engine
