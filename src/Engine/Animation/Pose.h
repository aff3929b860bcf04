#pragma once
// A pose of a primitive-built figure: for each of its parts, an offset from the part's authored
// rest (position added in the parent's space, rotation applied about the part's own axes, scale
// multiplied). Motions write poses; ProceduralPose blends them and applies them to transforms.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstddef>

namespace engine {

/// The parts a pose moves. Figures are built with the limbs under the body and each part's
/// origin at its joint (a leg's at the hip, an arm's at the shoulder); castles and machines
/// move only their body, a lounger its body and its backrest (the head part).
enum class PosePart { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Tool };
inline constexpr std::size_t kPosePartCount = 7;

struct PartOffset {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

struct Pose {
    std::array<PartOffset, kPosePartCount> parts{};

    PartOffset& operator[](PosePart part) { return parts[static_cast<std::size_t>(part)]; }
    const PartOffset& operator[](PosePart part) const {
        return parts[static_cast<std::size_t>(part)];
    }
};

/// `from` at 0, `to` at 1, each part's offset interpolated (rotations along the shortest arc).
Pose BlendPoses(const Pose& from, const Pose& to, float t);

}  // namespace engine
