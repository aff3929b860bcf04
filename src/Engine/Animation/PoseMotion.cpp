// The motions. Angles are in degrees about the part's own axes: a positive pitch (x) swings a
// hanging limb backwards and tips a head forwards, a positive roll (z) swings a hanging limb
// towards +X (inwards for the left arm, outwards for the right).

#include "Engine/Animation/PoseMotion.h"

#include "Engine/Math/Rotation.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// One full turn in radians: sin(kTau * n) comes back to the same value each time n grows by one,
// which is what lets cycles join.
constexpr float kTau = glm::two_pi<float>();
// A grown body starts this small rather than at zero, so that its transform stays invertible.
constexpr float kSmallestScale = 0.01f;

// A pose being built: offsets as Euler angles, which add up where motions are layered.
struct Draft {
    std::array<glm::vec3, kPosePartCount> position{};
    std::array<glm::vec3, kPosePartCount> angles{};
    std::array<glm::vec3, kPosePartCount> scale{};

    // The braces above leave every scale at zero, so it is filled with one here, the factor that
    // changes nothing.
    Draft() { scale.fill(glm::vec3(1.0f)); }

    glm::vec3& Position(PosePart part) { return position[static_cast<std::size_t>(part)]; }
    glm::vec3& Angles(PosePart part) { return angles[static_cast<std::size_t>(part)]; }
    glm::vec3& Scale(PosePart part) { return scale[static_cast<std::size_t>(part)]; }

    // Angles become quaternions only here, after all layers are summed. Level at blend 1, for
    // example, gets a body pitch of 4 from Walk plus 10 of its own, converted once as 14 degrees.
    Pose ToPose() const {
        Pose pose;
        for (std::size_t i = 0; i < kPosePartCount; ++i) {
            pose.parts[i] = PartOffset{position[i], QuatFromEulerDegrees(angles[i]), scale[i]};
        }
        return pose;
    }
};

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Eases in and out with no slope at either end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays
// 0.5. It expects t in 0..1, so callers clamp first.
float SmoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// A breath every four cycles: the chest rises, the arms drift out a little.
void Breathe(Draft& draft, float n, float weight) {
    // A quarter turn per cycle: the breath peaks at n = 1, is back at zero at n = 2 and is lowest
    // at n = 3. The arm rolls below have opposite signs because outwards is -X for the left arm
    // and +X for the right.
    const float breath = std::sin(glm::half_pi<float>() * n) * weight;
    draft.Position(PosePart::Body).y += 0.01f * breath;
    draft.Angles(PosePart::Head).x -= 1.5f * breath;
    draft.Angles(PosePart::LeftArm).z -= 2.0f * breath;
    draft.Angles(PosePart::RightArm).z += 2.0f * breath;
}

// A stride every cycle: legs swing in turn, the body rises as they pass each other and leans a
// little forward; the arms swing against the legs unless they are busy.
void Walk(Draft& draft, float n, float weight, const MotionShape& shape, bool swingArms) {
    const float phase = kTau * n;
    // At n = 0.25 with 30 degrees and full weight, the left leg is 30 back and the right 30
    // forward, while the left arm is 24 forward and the right 24 back.
    const float swing = shape.swingDegrees * weight * std::sin(phase);
    draft.Angles(PosePart::LeftLeg).x += swing;
    draft.Angles(PosePart::RightLeg).x -= swing;
    if (swingArms) {
        draft.Angles(PosePart::LeftArm).x -= 0.8f * swing;
        draft.Angles(PosePart::RightArm).x += 0.8f * swing;
    }
    // The absolute cosine peaks at n = 0 and n = 0.5, where the swing is zero and the legs are
    // level, so there are two rises per stride.
    draft.Position(PosePart::Body).y += shape.bobHeight * weight * std::abs(std::cos(phase));
    draft.Angles(PosePart::Body).x += 4.0f * weight;
}

void Cry(Draft& draft, float n) {
    // Two sobs a cycle turn the head from side to side; the absolute value used for the body lifts
    // it on both halves of each, four times a cycle.
    const float sob = std::sin(2.0f * kTau * n);
    draft.Angles(PosePart::Head).x += 25.0f;
    draft.Angles(PosePart::Head).y += 6.0f * sob;
    draft.Angles(PosePart::LeftArm) += glm::vec3(-135.0f, 0.0f, 20.0f);
    draft.Angles(PosePart::RightArm) += glm::vec3(-135.0f, 0.0f, -20.0f);
    draft.Position(PosePart::Body).y += 0.015f * std::abs(sob);
}

void Wail(Draft& draft, float n) {
    const float wave = std::sin(2.0f * kTau * n);
    const float stomp = std::sin(kTau * n);
    draft.Angles(PosePart::Head).x -= 20.0f;
    // The wave is subtracted from both rolls, so the raised arms sway to the same side together:
    // at wave = 1 they stand at -145 and 115 degrees.
    draft.Angles(PosePart::LeftArm).z -= 130.0f + 15.0f * wave;
    draft.Angles(PosePart::RightArm).z += 130.0f - 15.0f * wave;
    // Each leg takes one half of the sine: the left lifts forwards in the first half of the cycle
    // and the right in the second, never both at once.
    draft.Angles(PosePart::LeftLeg).x -= 15.0f * std::max(0.0f, stomp);
    draft.Angles(PosePart::RightLeg).x -= 15.0f * std::max(0.0f, -stomp);
    draft.Position(PosePart::Body).y += 0.03f * std::abs(wave);
}

void Work(Draft& draft, float n) {
    // The arms beat against each other around a raised -45 degrees: at n = 0.25 the left is at -20
    // and the right at -70.
    const float beat = 25.0f * std::sin(kTau * n);
    draft.Angles(PosePart::LeftArm).x += -45.0f + beat;
    draft.Angles(PosePart::RightArm).x += -45.0f - beat;
    draft.Angles(PosePart::Head).x += 10.0f;
}

// Serves both the lookup and the listing, in this order. A new motion needs a row here and a
// larger array size, or no name will find it.
constexpr std::array<std::pair<PoseMotion, std::string_view>, 13> kNames{{
    {PoseMotion::Rest, "rest"},
    {PoseMotion::Locomotion, "locomotion"},
    {PoseMotion::Sit, "sit"},
    {PoseMotion::Lie, "lie"},
    {PoseMotion::Cry, "cry"},
    {PoseMotion::Wail, "wail"},
    {PoseMotion::Level, "level"},
    {PoseMotion::Carry, "carry"},
    {PoseMotion::Work, "work"},
    {PoseMotion::Grow, "grow"},
    {PoseMotion::Sink, "sink"},
    {PoseMotion::Pulse, "pulse"},
    {PoseMotion::Fold, "fold"},
}};

}  // namespace

// Each case adds to a neutral draft, so a value without a case would give the rest pose. The time
// is left unclamped for the looping motions; Grow and Sink clamp it themselves to hold their end
// pose.
Pose EvaluateMotion(PoseMotion motion, const MotionInput& input) {
    const float n = input.normalizedTime;
    const float blend = Clamp01(input.blend);
    const MotionShape& shape = input.shape;
    Draft draft;
    switch (motion) {
        case PoseMotion::Rest:
            break;
        case PoseMotion::Locomotion:
            // The two weights add up to one, so breathing gives way to the stride: blend 0.25
            // keeps three quarters of the breath and swings the legs 7.5 of 30 degrees.
            Breathe(draft, n, 1.0f - blend);
            Walk(draft, n, blend, shape, true);
            break;
        case PoseMotion::Sit:
            Breathe(draft, n, 1.0f);
            draft.Position(PosePart::Body).y -= shape.sitDrop;
            draft.Angles(PosePart::LeftLeg).x -= 90.0f;
            draft.Angles(PosePart::RightLeg).x -= 90.0f;
            draft.Angles(PosePart::LeftArm).x -= 25.0f;
            draft.Angles(PosePart::RightArm).x -= 25.0f;
            break;
        case PoseMotion::Lie:
            Breathe(draft, n, 1.0f);
            draft.Position(PosePart::Body).y -= shape.lieDrop;
            // A positive pitch tips forwards, so the negative quarter turn lays the figure on its
            // back.
            draft.Angles(PosePart::Body).x -= 90.0f;
            draft.Angles(PosePart::LeftArm).z -= 10.0f;
            draft.Angles(PosePart::RightArm).z += 10.0f;
            break;
        case PoseMotion::Cry:
            Cry(draft, n);
            break;
        case PoseMotion::Wail:
            Wail(draft, n);
            break;
        case PoseMotion::Level:
            Breathe(draft, n, 1.0f - blend);
            // The stride leaves the arms alone, as a leg-driven swing would pull them off the hold
            // set below.
            Walk(draft, n, blend, shape, false);
            draft.Angles(PosePart::Body).x += 10.0f;
            draft.Angles(PosePart::LeftArm).x -= 50.0f;
            draft.Angles(PosePart::RightArm).x -= 50.0f;
            draft.Angles(PosePart::Tool).y += 20.0f * std::sin(kTau * n);
            break;
        case PoseMotion::Carry:
            Breathe(draft, n, 1.0f - blend);
            Walk(draft, n, blend, shape, false);
            draft.Angles(PosePart::LeftArm) += glm::vec3(-80.0f, 0.0f, 10.0f);
            draft.Angles(PosePart::RightArm) += glm::vec3(-80.0f, 0.0f, -10.0f);
            break;
        case PoseMotion::Work:
            Breathe(draft, n, 1.0f);
            Work(draft, n);
            break;
        case PoseMotion::Grow:
            // The floor is applied after easing: n = 0.05 eases to 0.007 and is raised to 0.01.
            draft.Scale(PosePart::Body) *= std::max(SmoothStep(Clamp01(n)), kSmallestScale);
            break;
        case PoseMotion::Sink: {
            const float sunk = SmoothStep(Clamp01(n));
            draft.Position(PosePart::Body).y -= shape.sinkDepth * sunk;
            // Height ends at a fifth, not zero. Halfway, with a depth of 1, the body is 0.5 down
            // and at 0.6 of its height.
            draft.Scale(PosePart::Body).y *= 1.0f - 0.8f * sunk;
            break;
        }
        case PoseMotion::Pulse:
            // The raised cosine runs from 0 to 1 and back, so the scale starts at 1, reaches 1.08
            // at n = 0.5 and returns without a jump.
            draft.Scale(PosePart::Body) *= 1.0f + 0.08f * (0.5f - 0.5f * std::cos(kTau * n));
            break;
        case PoseMotion::Fold:
            draft.Angles(PosePart::Head).x += 80.0f;
            break;
    }
    return draft.ToPose();
}

std::optional<PoseMotion> PoseMotionFromName(std::string_view name) {
    // The match is exact, including case.
    for (const auto& [value, known] : kNames) {
        if (known == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string ListPoseMotionNames() {
    std::string text;
    for (const auto& [value, name] : kNames) {
        if (!text.empty()) {
            text += ", ";
        }
        text += '"';
        text += name;
        text += '"';
    }
    return text;
}

}  // namespace engine
