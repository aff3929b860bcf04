// The animator's life cycle and its state machine. Parameters are in AnimatorParameters.cpp.

#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/Assets/AssetError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// Plays one controller's state machine for one object. Awake registers with the runtime and loads
// the controller; Rebind fills values_ with the defaults and enters the default state; Advance
// then moves the time and tests the transitions. state_ and the parameter numbers in states and
// conditions are indexes into the controller's vectors, and values_ runs parallel to its
// parameters, so a newly loaded controller needs Rebind before a value is read. Copying takes just
// the authored fields, so a clone has no runtime, values or state until it wakes.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed) {}

// Unregisters an animator that goes away without OnDestroy; after OnDestroy runtime_ is null and
// nothing is removed twice.
Animator::~Animator() {
    if (runtime_) {
        runtime_->Remove(*this);
    }
}

void Animator::DescribeFields(FieldList<Animator>& fields) {
    fields.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        throw std::out_of_range(
            fmt::format("an animator has one layer, 0; layer {} was asked for", layer));
    }
    const AnimatorState* state = currentState();
    if (!state) {
        return {};
    }
    return AnimatorStateInfo{state->nameHash, state->length,           normalizedTime(),
                             state->speed,    SpeedMultiplier(*state), state->loop};
}

void Animator::Advance(float deltaTime) {
    const AnimatorState* state = currentState();
    // Written as a negated >= so that NaN is refused too. A delta of 0 passes, and can still take
    // a transition.
    if (!state || !(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) {
        return;
    }
    // A negative speed plays backwards down to the start, where the state waits.
    const double rate = speed * state->speed * SpeedMultiplier(*state);
    // Time is counted in cycles and never wrapped: 0.1 s at a rate of 1.5 in a 2 s state adds 0.1
    // * 1.5 / 2 = 0.075.
    normalizedTime_ = std::max(0.0, normalizedTime_ + deltaTime * rate / state->length);
    TakeTransition();
}

void Animator::Rebind() {
    if (!controller_) {
        return;
    }
    values_.resize(controller_->parameters.size());
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = controller_->parameters[i].defaultValue;
    }
    Enter(controller_->defaultState);
}

const AnimatorState* Animator::currentState() const {
    return controller_ ? &controller_->states[static_cast<std::size_t>(state_)] : nullptr;
}

float Animator::currentBlend() const {
    const AnimatorState* state = currentState();
    if (!state || state->blendParameter < 0) {
        return 0.0f;
    }
    return std::clamp(values_[static_cast<std::size_t>(state->blendParameter)].floatValue, 0.0f,
                      1.0f);
}

// Registers before loading, so the runtime is at hand for its controller cache and for
// onAssetError. If the load throws, controller_ stays null and the other methods treat the
// animator as having no controller.
void Animator::Awake() {
    runtime_ = &AnimatorRuntime::Of(graph());
    runtime_->Add(*this);
    if (!controller.empty()) {
        try {
            controller_ = runtime_->controllers().Load(controller.key);
        } catch (const AssetError&) {
            if (runtime_->onAssetError) {
                runtime_->onAssetError();
            }
            throw;
        }
        Rebind();
    }
}

void Animator::OnEnable() {
    Rebind();
}

void Animator::OnDestroy() {
    if (runtime_) {
        runtime_->Remove(*this);
        runtime_ = nullptr;
    }
}

float Animator::SpeedMultiplier(const AnimatorState& state) const {
    return state.speedParameter >= 0
               ? values_[static_cast<std::size_t>(state.speedParameter)].floatValue
               : 1.0f;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const AnimatorParameterValue& value = values_[static_cast<std::size_t>(condition.parameter)];
    // The parameter's type, not the condition, decides which member Greater and Less compare.
    const bool isFloat =
        controller_->parameters[static_cast<std::size_t>(condition.parameter)].type ==
        AnimatorParameterType::Float;
    switch (condition.mode) {
        case AnimatorConditionMode::Greater:
            return isFloat ? value.floatValue > condition.threshold.floatValue
                           : value.intValue > condition.threshold.intValue;
        case AnimatorConditionMode::Less:
            return isFloat ? value.floatValue < condition.threshold.floatValue
                           : value.intValue < condition.threshold.intValue;
        case AnimatorConditionMode::Equals:
            return value.intValue == condition.threshold.intValue;
        case AnimatorConditionMode::IsTrue:
        // A trigger is kept in boolValue, so a set trigger reads like a true bool.
        case AnimatorConditionMode::TriggerSet:
            return value.boolValue;
        case AnimatorConditionMode::IsFalse:
            return !value.boolValue;
    }
    return false;
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : controller_->transitions) {
        // An any-state transition skips its own target, or it would restart that state on each
        // step while its conditions held. A transition that names the same state as from and to
        // may still restart it.
        const bool leavesHere =
            transition.from == state_ ||
            (transition.from == AnimatorController::kAnyState && transition.to != state_);
        // With an exitTime of 2.5, a 2 s state at speed 1 has to play for 5 s first.
        if (!leavesHere || (transition.exitTime && normalizedTime_ < *transition.exitTime)) {
            continue;
        }
        const auto& conditions = transition.conditions;
        // With no conditions all_of is true, so exitTime alone decides, or the transition is taken
        // at the next step.
        if (!std::all_of(conditions.begin(), conditions.end(),
                         [this](const AnimatorCondition& c) { return Holds(c); })) {
            continue;
        }
        // Triggers are used up only once every condition has held; a transition that fails leaves
        // them set for a later one or a later step.
        for (const AnimatorCondition& condition : conditions) {
            if (condition.mode == AnimatorConditionMode::TriggerSet) {
                values_[static_cast<std::size_t>(condition.parameter)].boolValue = false;
            }
        }
        Enter(transition.to);
        return;
    }
}

// Counts the entry even when the state is the same as before, so a pose can notice a restart.
void Animator::Enter(int state) {
    state_ = state;
    normalizedTime_ = 0.0;
    ++stateEntries_;
}

}  // namespace engine
