/*
 * Turns the animator's current state into part transforms once per Apply. Awake registers with the
 * runtime and records each part's rest; Apply then evaluates the motion, fades from the last shown
 * pose if a state was just entered, and writes rest plus offset. Awake has to run before Apply,
 * since the rest is taken only there.
 */
#include "Engine/Animation/ProceduralPose.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <cstddef>

namespace engine {

// The runtime pointer, rest and fade state keep their defaults, so a copy does not count as
// registered until it wakes.
ProceduralPose::ProceduralPose(const ProceduralPose& other)
    : Component(other),
      animator(other.animator),
      body(other.body),
      head(other.head),
      leftArm(other.leftArm),
      rightArm(other.rightArm),
      leftLeg(other.leftLeg),
      rightLeg(other.rightLeg),
      tool(other.tool),
      crossFade(other.crossFade),
      swingDegrees(other.swingDegrees),
      bobHeight(other.bobHeight),
      sitDrop(other.sitDrop),
      lieDrop(other.lieDrop),
      sinkDepth(other.sinkDepth) {}

// OnDestroy clears the pointer, so this removes only a component that woke and was not taken out
// there.
ProceduralPose::~ProceduralPose() {
    if (runtime_) {
        runtime_->Remove(*this);
    }
}

void ProceduralPose::DescribeFields(FieldList<ProceduralPose>& fields) {
    fields.Field("animator", &ProceduralPose::animator)
        .Field("body", &ProceduralPose::body)
        .Field("head", &ProceduralPose::head)
        .Field("leftArm", &ProceduralPose::leftArm)
        .Field("rightArm", &ProceduralPose::rightArm)
        .Field("leftLeg", &ProceduralPose::leftLeg)
        .Field("rightLeg", &ProceduralPose::rightLeg)
        .Field("tool", &ProceduralPose::tool)
        .Field("crossFade", &ProceduralPose::crossFade)
        .Field("swingDegrees", &ProceduralPose::swingDegrees)
        .Field("bobHeight", &ProceduralPose::bobHeight)
        .Field("sitDrop", &ProceduralPose::sitDrop)
        .Field("lieDrop", &ProceduralPose::lieDrop)
        .Field("sinkDepth", &ProceduralPose::sinkDepth);
}

void ProceduralPose::Apply(float deltaTime) {
    const AnimatorState* state = animator ? animator->currentState() : nullptr;
    // Without an animator or a current state these zeros go to the Rest motion, which puts the
    // parts back at their rest.
    MotionInput input{0.0f, 0.0f, Shape()};
    if (state) {
        input.normalizedTime = animator->normalizedTime();
        input.blend = animator->currentBlend();
    }
    Pose pose = EvaluateMotion(state ? state->motion : PoseMotion::Rest, input);

    if (animator && animator->stateEntryCount() != seenEntries_) {
        // Recorded even when no fade starts, so the same entry is not taken for a new one on the
        // next call.
        seenEntries_ = animator->stateEntryCount();
        // The first pose after an enable is shown as it is: there is nothing to fade from.
        if (posed_ && crossFade > 0.0f) {
            // The source is the pose last shown, possibly itself a blend, so a state change in
            // mid-fade carries on without a jump.
            fadeFrom_ = shown_;
            fadeElapsed_ = 0.0f;
            fading_ = true;
        }
    }
    if (fading_) {
        fadeElapsed_ += deltaTime;
        // With a 0.2 second fade, 0.05 seconds in gives t = 0.25 and an eased weight of 0.156 for
        // the new pose.
        const float t = fadeElapsed_ / crossFade;
        if (t >= 1.0f) {
            fading_ = false;
        } else {
            pose = BlendPoses(fadeFrom_, pose, t * t * (3.0f - 2.0f * t));
        }
    }
    shown_ = pose;
    posed_ = true;

    const auto parts = Parts();
    for (std::size_t i = 0; i < kPosePartCount; ++i) {
        if (Transform* part = parts[i]) {
            const PartOffset& offset = pose.parts[i];
            // Built from the recorded rest, not the current transform, so offsets do not pile up
            // from frame to frame.
            part->SetLocalPosition(rest_[i].position + offset.position);
            // The offset is on the right, which turns the part about its own axes.
            part->SetLocalRotation(rest_[i].rotation * offset.rotation);
            part->SetLocalScale(rest_[i].scale * offset.scale);
        }
    }
}

void ProceduralPose::Awake() {
    runtime_ = &AnimatorRuntime::Of(graph());
    runtime_->Add(*this);
    if (!animator) {
        animator = gameObject().GetComponent<Animator>();
    }
    const auto parts = Parts();
    for (std::size_t i = 0; i < kPosePartCount; ++i) {
        // Parts must be assigned before waking; one set later would be posed around the default
        // rest.
        if (const Transform* part = parts[i]) {
            rest_[i] = Rest{part->localPosition(), part->localRotation(), part->localScale()};
        }
    }
}

void ProceduralPose::OnEnable() {
    posed_ = false;
    fading_ = false;
}

void ProceduralPose::OnDestroy() {
    if (runtime_) {
        runtime_->Remove(*this);
        runtime_ = nullptr;
    }
}

std::array<Transform*, kPosePartCount> ProceduralPose::Parts() const {
    // In PosePart order.
    return {body, head, leftArm, rightArm, leftLeg, rightLeg, tool};
}

MotionShape ProceduralPose::Shape() const {
    // Filled by position, so the order has to follow the members of MotionShape.
    return MotionShape{swingDegrees, bobHeight, sitDrop, lieDrop, sinkDepth};
}

}  // namespace engine
