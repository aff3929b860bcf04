#pragma once
// An animator controller: the parameters, states and transitions that animators of one kind
// share (docs/Animators.md has the file format). Read once per asset key and never changed, so
// every animator running it holds the same instance; parameters, states and the parameters that
// conditions and states name are addressed by index.

#include "Engine/Animation/PoseMotion.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// A parameter's value. The member of the parameter's type counts (a trigger is a bool that
/// stays set until a transition uses it).
struct AnimatorParameterValue {
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
};

struct AnimatorParameter {
    std::string name;
    /// AnimatorNameHash(name).
    int id = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    AnimatorParameterValue defaultValue{};
};

struct AnimatorState {
    std::string name;
    /// AnimatorNameHash(name).
    int nameHash = 0;
    PoseMotion motion = PoseMotion::Rest;
    /// Seconds at playback speed 1; positive.
    float length = 1.0f;
    /// A looping state plays on; one that does not holds its last pose.
    bool loop = true;
    float speed = 1.0f;
    /// A float parameter that multiplies the speed, or -1.
    int speedParameter = -1;
    /// A float parameter whose value (clamped to 0..1) blends the motion's moving part in, or -1.
    int blendParameter = -1;
};

enum class AnimatorConditionMode { Greater, Less, Equals, IsTrue, IsFalse, TriggerSet };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
    /// The float or int compared with (Greater, Less, Equals).
    AnimatorParameterValue threshold{};
};

struct AnimatorTransition {
    /// The state it leaves, or kAnyState: from any state but its own target.
    int from = 0;
    int to = 0;
    /// All must hold; the triggers among them are reset when the transition is taken.
    std::vector<AnimatorCondition> conditions;
    /// The normalised time the state must have reached (it counts loops: 2.5 is halfway
    /// through the third cycle).
    std::optional<float> exitTime;
};

struct AnimatorController {
    static constexpr int kAnyState = -1;

    /// The asset key, and the file for messages.
    std::string key;
    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// In priority order: an animator takes the first that applies.
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    /// The index of the parameter with this identifier, or -1.
    int FindParameter(int id) const;
};

}  // namespace engine
