/*
 * Builds the view and projection matrices of a camera and converts points through them in both
 * directions. Nothing is cached: each conversion reads the transform, the public lens fields and
 * the graph's screen afresh, so changes show at once. The screen variants only rescale pixels and
 * defer to the viewport ones, and the way back to the world goes through ViewportToWorldDirection.
 * Enabled cameras sit in one list shared by all graphs, which main searches.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinNear = 0.001f;

using Cameras = EnabledComponents<Camera>;

// Divides by w, keeping the sign so that points behind the camera stay mirrored rather than
// becoming infinite.
glm::vec3 Project(const glm::vec4& clip) {
    // In a perspective projection w is the depth in front of the camera, so it is 0 for a point
    // level with the camera and negative behind it.
    const float w = std::abs(clip.w) < 1e-12f ? std::copysign(1e-12f, clip.w) : clip.w;
    return glm::vec3(clip) / w;
}

}  // namespace

// The list holds plain pointers, so a camera must not outlive its entry there.
Camera::~Camera() {
    Cameras::Remove(*this);
}

void Camera::DescribeFields(FieldList<Camera>& fields) {
    fields.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main(const SceneGraph& graph) {
    Camera* first = nullptr;
    for (Camera* camera : Cameras::all()) {
        // The list mixes the cameras of every graph, so those of others are skipped.
        if (&camera->graph() != &graph) {
            continue;
        }
        if (camera->gameObject().name() == "Main Camera") {
            return camera;
        }
        // Only remembered, not returned: a "Main Camera" enabled later still wins over an earlier
        // camera of another name.
        if (!first) {
            first = camera;
        }
    }
    return first;
}

void Camera::Awake() {
    // Written as negated ranges so that NaN, which fails every comparison, is reported too. The
    // fields stay as they are; projectionMatrix applies the limits at each use.
    if (!(fieldOfView >= 1.0f && fieldOfView <= 179.0f) || !(nearClipPlane >= kMinNear) ||
        !(farClipPlane > nearClipPlane)) {
        LogWarning(
            "camera on '{}': field of view {}, clip planes {} to {} are out of range; they are "
            "kept within 1..179 degrees and 0.001 < near < far",
            gameObject().name(), fieldOfView, nearClipPlane, farClipPlane);
    }
}

void Camera::OnEnable() {
    Cameras::Add(*this);
}

void Camera::OnDisable() {
    Cameras::Remove(*this);
}

int Camera::pixelWidth() const {
    return graph().screen().width;
}

int Camera::pixelHeight() const {
    return graph().screen().height;
}

float Camera::aspect() const {
    const Screen& screen = graph().screen();
    // A screen of 1280 by 720 gives about 1.78. Without height the ratio falls back to 1 instead
    // of dividing by zero.
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The engine's axes are left-handed (+z forward); OpenGL's eye space is right-handed and
    // looks down -z, so the camera's own z is flipped after undoing its pose (scale ignored).
    const Transform& pose = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), pose.position()) * glm::mat4_cast(pose.rotation());
    // The flip stands leftmost, so it applies last: a point 5 units ahead has z = 5 after the
    // inverse and -5 after the flip.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    // The finite test comes first because clamp would hand NaN straight through.
    const float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, 1.0f, 179.0f);
    const float nearPlane = std::isfinite(nearClipPlane) ? std::max(nearClipPlane, kMinNear) : 0.3f;
    // Far must exceed near by at least 0.1 percent, or the depth range would collapse. With near
    // 0.3 and far 0.2, far becomes 300.
    const float farPlane = std::isfinite(farClipPlane) && farClipPlane > nearPlane * 1.001f
                               ? farClipPlane
                               : nearPlane * 1000.0f;
    return glm::perspective(glm::radians(fov), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 ndc = Project(projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1));
    // Depth is measured along forward rather than taken from ndc.z, which is not linear in
    // distance. It is negative behind the camera.
    const float depth = glm::dot(world - transform().position(), transform().forward());
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::vec3 Camera::ViewportToWorldDirection(float x, float y) const {
    // Through the near plane: any point on the line would do, this one is always finite.
    const glm::mat4 clipToWorld = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Viewport 0..1 maps to clip -1..1, and z = -1 is the near plane. The result is not unit
    // length: at the centre (0.5, 0.5) with near 0.3 it is forward times 0.3.
    const glm::vec3 nearPoint = Project(clipToWorld * glm::vec4(x * 2 - 1, y * 2 - 1, -1, 1));
    return nearPoint - transform().position();
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& point) const {
    const glm::vec3 direction = ViewportToWorldDirection(point.x, point.y);
    // Scaled so that its part along forward is the asked depth.
    const float along = glm::dot(direction, transform().forward());
    // `along` is the near plane's distance, the same across the whole viewport. For depth 10 and
    // near 0.3 the direction grows by about 33.3, ending 10 units ahead measured along forward,
    // not along the slanted line.
    return transform().position() + direction * (point.z / along);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& point) const {
    // Only x and y are rescaled, pixel 640 of 1280 becoming 0.5; z is already a depth in world
    // units.
    return ViewportToWorldPoint({point.x / static_cast<float>(pixelWidth()),
                                 point.y / static_cast<float>(pixelHeight()), point.z});
}

Ray Camera::ViewportPointToRay(const glm::vec3& point) const {
    const glm::vec3 direction = ViewportToWorldDirection(point.x, point.y);
    // The unnormalised direction reaches exactly to the near plane, so the ray starts there and
    // passes over anything closer to the camera.
    return {transform().position() + direction, glm::normalize(direction)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& point) const {
    return ViewportPointToRay({point.x / static_cast<float>(pixelWidth()),
                               point.y / static_cast<float>(pixelHeight()), 0.0f});
}

}  // namespace engine
