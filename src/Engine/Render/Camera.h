#pragma once
// A perspective camera: the view the windowed driver draws the scene through, and the
// conversions between world, screen and viewport points. It looks along its transform's forward
// with its right and up; the screen size comes from the graph's screen.
//
// Screen points are in pixels with the origin at the bottom-left; viewport points run from 0 to
// 1 across the screen. In both, z is the distance in front of the camera along its forward, in
// world units.

#include "Engine/Render/EnabledComponents.h"
#include "Engine/Render/Ray.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Camera : public Component, public EnabledSlot {
public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    /// Vertical field of view in degrees; kept within [1, 179] when the projection is built.
    float fieldOfView = 60.0f;
    /// Distances of the clip planes; near is kept above 0.001 and far beyond near.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// What the screen is cleared to behind the scene.
    glm::vec4 backgroundColor{0.45f, 0.72f, 0.92f, 1.0f};

    static void DescribeFields(FieldList<Camera>& fields);

    /// The camera the game is shown through: the first enabled camera of `graph` on an object
    /// named "Main Camera", or else the first enabled one (in the order they were enabled);
    /// null when the graph has none.
    static Camera* main(const SceneGraph& graph);

    /// The graph's screen size. Throws std::logic_error for a graph without a screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// World to the camera's own space, in OpenGL's convention (the camera looks down -z).
    glm::mat4 worldToCameraMatrix() const;
    /// Camera space to clip space, for the screen's aspect.
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// The world point at depth `point.z` in front of the camera under the screen point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& point) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& point) const;
    /// The ray from the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const glm::vec3& point) const;
    Ray ViewportPointToRay(const glm::vec3& point) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 ViewportToWorldDirection(float x, float y) const;
};

}  // namespace engine
