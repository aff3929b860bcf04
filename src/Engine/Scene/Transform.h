#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// Axes: +X right, +Y up, +Z forward. Euler angles are in degrees and compose as Y * X * Z
// (yaw, then pitch, then roll). World values are cached and recomputed when an ancestor moved.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Moves this transform under `parent` (null: to the root of its scene). With
    /// `worldPositionStays` the world pose is kept and the local values change; without it the
    /// local values are kept. Re-parenting under itself or a descendant is refused (throws
    /// std::invalid_argument). Active-in-hierarchy is updated with enable/disable notifications.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    /// A descendant by a path of child names separated by '/', or null.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself

    // Local values.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 position() const;
    glm::quat rotation() const;
    /// The world scale as far as a scale can express it (exact without skew).
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    /// Turns so that forward points at `target`, keeping `worldUp` as close to up as it can.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // Conversions. Points take position, rotation and scale; directions take only rotation
    // (length kept); vectors take rotation and scale.
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    /// Set whenever this transform or an ancestor changes; whoever mirrors transforms (physics,
    /// rendering) clears it after reading.
    bool hasChanged() const { return hasChanged_; }
    void ClearChanged() { hasChanged_ = false; }

private:
    friend class GameObject;
    friend class SceneGraph;
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    // Marks this transform and its subtree as moved. A dirty transform's descendants are dirty
    // too, so the walk stops at the first one already dirty.
    void MarkWorldDirty();
    // Recomputes the cached world values (ancestors first) when dirty.
    void UpdateWorld() const;
    // Recomputes them from the parent's, which are up to date.
    void ComputeWorld() const;
    // Sets the local values that give this world pose under the current parent.
    void SetWorldPose(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldDirty_ = true;
    bool hasChanged_ = true;
};

}  // namespace engine
