/*
 * Puts an obstacle box into its graph's navigation mesh while the component is enabled, and
 * rejects flat or inverted boxes.
 */
#include "Engine/Navigation/NavMeshObstacle.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/AuthoringRules.h"

#include <algorithm>

namespace engine {

void NavMeshObstacle::DescribeFields(FieldList<NavMeshObstacle>& fields) {
    fields.Field("center", &NavMeshObstacle::center).Field("size", &NavMeshObstacle::size);
}

void NavMeshObstacle::CheckAuthoring() const {
    // Checking the smallest edge covers all three: (2, 0, 5) gives 0 and fails.
    RequireAbove("size", std::min({size.x, size.y, size.z}), 0.0f);
}

void NavMeshObstacle::OnEnable() {
    if (NavMesh* mesh = NavMesh::Of(graph())) {
        mesh->AddObstacle(*this);
    }
}

void NavMeshObstacle::OnDisable() {
    if (NavMesh* mesh = NavMesh::Of(graph())) {
        mesh->RemoveObstacle(*this);
    }
}

}  // namespace engine
