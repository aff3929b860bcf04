#pragma once
// Walkable ground for the navigation mesh: a box of `size` around `center`, turned and scaled
// with its object, whose flat enough faces (its top, for a slab of sand) agents walk on. The
// graph's mesh is rebuilt when a surface is enabled or disabled.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace engine {

class NavMeshSurface final : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    /// Throws AuthoringError for an edge not above 0.
    void CheckAuthoring() const override;
    static void DescribeFields(FieldList<NavMeshSurface>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
