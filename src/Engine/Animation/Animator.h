#pragma once
// The animator component: runs an animator controller (its parameters, states and transitions)
// for one scene object. Game code sets parameters by name or by identifier (the CRC-32 of the
// name, Animator::StringToHash); each step advances the current state's time and takes the
// first transition whose conditions hold. Procedural poses read the state it plays.
//
// As engines do, a parameter the controller lacks (or of another type) is ignored: setters do
// nothing, getters answer zero or false, and the debug log says so once per parameter. Becoming
// active and enabled starts over from the default state with every parameter at its default, as
// an object coming out of a pool expects. A disabled or inactive animator keeps its state and
// time: the runtime does not step it.

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorHash.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorRuntime;

/// The state an animator plays, as read at one moment.
struct AnimatorStateInfo {
    /// AnimatorNameHash of the state's name; 0 without a controller.
    int shortNameHash = 0;
    /// Seconds the state lasts at playback speed 1 (the authored length).
    float length = 0.0f;
    /// Cycles played: the fraction is the position in the cycle, the whole part counts loops.
    float normalizedTime = 0.0f;
    /// The state's authored speed, and the value of its speed parameter (1 when it has none).
    float speed = 0.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const {
        return shortNameHash != 0 && shortNameHash == AnimatorNameHash(name);
    }
};

class Animator : public Component {
public:
    /// The controller's asset key (scene field "controller"), read when the animator wakes
    /// (a broken file throws AssetError from Awake, after the runtime's onAssetError); empty for
    /// none.
    AssetKey controller;
    /// Multiplies the playback speed of every state (scene field "speed").
    float speed = 1.0f;

    Animator() = default;
    /// A clone copies the authored fields: it loads and starts its own run when it wakes.
    Animator(const Animator& other);
    ~Animator() override;

    static void DescribeFields(FieldList<Animator>& fields);

    /// The identifier of a parameter or state name (its CRC-32).
    static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    // Parameters.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    /// A bool's value, or whether a trigger is set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    /// Sets a trigger: it stays set until a transition that tests it is taken, or until reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    /// The current state on `layer`. An animator has the one layer 0; another throws
    /// std::out_of_range. Without a controller: a zero state that matches no name.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The controller it runs, or null (no key, or the key failed to load).
    const AnimatorController* runtimeController() const { return controller_.get(); }

    /// Advances the current state by `deltaTime` seconds times the playback speed, then takes
    /// at most one transition (the new state starts at time 0). The runtime calls it for active
    /// and enabled animators; a negative or non-finite delta is ignored.
    void Advance(float deltaTime);
    /// Back to the default state at time 0, with every parameter at its default.
    void Rebind();

    // What procedural poses read.
    /// The state playing now, or null without a controller.
    const AnimatorState* currentState() const;
    float normalizedTime() const { return static_cast<float>(normalizedTime_); }
    /// Grows whenever a state is entered (the default one included): a change tells a pose that
    /// the state changed.
    std::uint32_t stateEntryCount() const { return stateEntries_; }
    /// The current state's blend parameter clamped to 0..1; 0 when it has none.
    float currentBlend() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class AnimatorRuntime;

    // The value of the parameter `id` if it has `type` (a trigger also passes for a bool read),
    // else null after the debug report. `name` is for the report; empty when set by identifier.
    const AnimatorParameterValue* Slot(int id, std::string_view name, AnimatorParameterType type,
                                       bool triggerReadsAsBool = false) const;
    AnimatorParameterValue* Slot(int id, std::string_view name, AnimatorParameterType type);
    void ReportMisuse(int id, std::string_view name, AnimatorParameterType wanted) const;
    /// The value of the state's speed parameter; 1 when it has none.
    float SpeedMultiplier(const AnimatorState& state) const;
    bool Holds(const AnimatorCondition& condition) const;
    // Takes the first transition that applies, if any.
    void TakeTransition();
    void Enter(int state);

    AnimatorRuntime* runtime_ = nullptr;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<AnimatorParameterValue> values_;  // by parameter index
    int state_ = -1;
    double normalizedTime_ = 0.0;  // double: a long-running state keeps its precision
    std::uint32_t stateEntries_ = 0;
};

}  // namespace engine
