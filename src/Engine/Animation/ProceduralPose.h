#pragma once
// Moves the parts of a primitive-built object from its animator: the current state's motion at
// the state's normalised time, blended by the state's blend parameter. When the animator enters
// a new state the pose shown fades into the new one over `crossFade` seconds. Offsets are taken
// from the parts' local poses as they were when the component woke (their rest), so authored
// proportions stay; a part left null is not moved.
//
// A character is built with its head, arms and legs under its body, each part's origin at its
// joint; a castle or a machine has only a body; a lounger a body and its backrest as the head.

#include "Engine/Animation/Pose.h"
#include "Engine/Animation/PoseMotion.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>

namespace engine {

class Animator;
class AnimatorRuntime;
class Transform;

class ProceduralPose : public Component {
public:
    /// The animator it shows (scene field "animator"); null: the first one on this object.
    Animator* animator = nullptr;
    // The parts (scene fields of the same names).
    Transform* body = nullptr;
    Transform* head = nullptr;
    Transform* leftArm = nullptr;
    Transform* rightArm = nullptr;
    Transform* leftLeg = nullptr;
    Transform* rightLeg = nullptr;
    Transform* tool = nullptr;
    /// Seconds a new state's pose takes to replace the one shown; 0 switches at once.
    float crossFade = 0.2f;
    // How far the figure moves (MotionShape; scene fields of the same names).
    float swingDegrees = MotionShape{}.swingDegrees;
    float bobHeight = MotionShape{}.bobHeight;
    float sitDrop = MotionShape{}.sitDrop;
    float lieDrop = MotionShape{}.lieDrop;
    float sinkDepth = MotionShape{}.sinkDepth;

    ProceduralPose() = default;
    /// A clone copies the authored fields; it takes its own rest when it wakes.
    ProceduralPose(const ProceduralPose& other);
    ~ProceduralPose() override;

    static void DescribeFields(FieldList<ProceduralPose>& fields);

    /// Poses the parts from the animator's state now; `deltaTime` runs the cross-fade. The
    /// runtime calls it after stepping the animators.
    void Apply(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class AnimatorRuntime;

    struct Rest {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    std::array<Transform*, kPosePartCount> Parts() const;
    MotionShape Shape() const;

    AnimatorRuntime* runtime_ = nullptr;
    std::array<Rest, kPosePartCount> rest_{};
    Pose shown_{};
    Pose fadeFrom_{};
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
    bool posed_ = false;  // shown_ holds a pose (since the last enable)
    std::uint32_t seenEntries_ = 0;
};

}  // namespace engine
