#pragma once
// The sun: light along its transform's forward, the ambient light of the scene, and where the
// blob shadows fall. The renderer uses the first enabled one; without any, a default sun shines
// down and forward.

#include "Engine/Render/EnabledComponents.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec3.hpp>

namespace engine {

class SceneGraph;

class DirectionalLight : public Component, public EnabledSlot {
public:
    DirectionalLight() = default;
    DirectionalLight(const DirectionalLight& other) = default;
    ~DirectionalLight() override;

    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 0.8f;
    /// Light that reaches every surface, lit side or not.
    glm::vec3 ambientColor{0.36f, 0.4f, 0.48f};
    /// How dark blob shadows are at the ground, 0..1.
    float shadowStrength = 0.45f;
    /// The height of the ground the blob shadows lie on.
    float shadowPlaneHeight = 0.0f;

    static void DescribeFields(FieldList<DirectionalLight>& fields);

    /// The first enabled light of `graph`, or null.
    static DirectionalLight* main(const SceneGraph& graph);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
