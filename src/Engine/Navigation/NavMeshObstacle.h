#pragma once
// A box the navigation mesh is carved around (a building, a rock): of `size` around `center`,
// turned and scaled with its object; agents keep their radius away from it. It carves when the
// mesh is built: the graph's mesh is rebuilt when an obstacle is enabled or disabled, not when it
// moves.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace engine {

class NavMeshObstacle final : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    /// Throws AuthoringError for an edge not above 0.
    void CheckAuthoring() const override;
    static void DescribeFields(FieldList<NavMeshObstacle>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
