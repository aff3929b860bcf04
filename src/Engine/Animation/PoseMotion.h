#pragma once
// The procedural motions an animator state can play, the way a state names a clip elsewhere.
// Each is a function of the state's normalised time (which keeps counting across loops, so every
// cycle joins the next without a jump) and of a blend weight that fades the moving part of the
// motion in (how much a figure walks while it stands, carries or levels).

#include "Engine/Animation/Pose.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PoseMotion {
    Rest,        // the authored rest pose, still
    Locomotion,  // breathing at blend 0, walking at blend 1
    Sit,         // body lowered, legs forward
    Lie,         // on the back, body lowered
    Cry,         // head down, hands to the face, sobbing
    Wail,        // head back, arms up and waving
    Level,       // walking as blended, arms forward on the tool, the tool sweeping
    Carry,       // walking as blended, arms forward holding a load
    Work,        // standing, arms busy in front
    Grow,        // the body scales from nothing to full size over the first cycle, then stays
    Sink,        // the body sinks and flattens over the first cycle, then stays down
    Pulse,       // the body swells and settles once a cycle
    Fold,        // the head part (a backrest) folded flat onto the body
};

/// How far a figure moves; authored on ProceduralPose.
struct MotionShape {
    float swingDegrees = 30.0f;  // legs' swing at full walk; the arms swing a little less
    float bobHeight = 0.05f;     // the body's rise at each step
    float sitDrop = 0.45f;       // the body's fall when sitting
    float lieDrop = 0.5f;        // the body's fall when lying
    float sinkDepth = 1.0f;      // how far a sinking body goes down
};

struct MotionInput {
    float normalizedTime = 0.0f;
    /// 0..1 (clamped by the motion).
    float blend = 0.0f;
    MotionShape shape{};
};

/// The pose of `motion` at `input`.
Pose EvaluateMotion(PoseMotion motion, const MotionInput& input);

/// The motion a controller file names ("locomotion", "sit", ...), if there is one.
std::optional<PoseMotion> PoseMotionFromName(std::string_view name);
/// Every name, quoted and comma-separated, for messages.
std::string ListPoseMotionNames();

}  // namespace engine
