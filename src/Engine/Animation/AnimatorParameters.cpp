// The animator's parameters: setters and getters by name and by identifier. A name is turned
// into its identifier, so both kinds look the parameter up the same way, without allocating.

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"

namespace engine {

namespace {

// Phrases a parameter type with its article, to fit the "is {}, not {}" message in ReportMisuse.
std::string_view KindOf(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "a parameter";
}

}  // namespace

// The name is hashed for the lookup and passed along only so that a report can quote it. A null
// slot has already been reported, and the call then changes nothing.
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Float)) {
        slot->floatValue = value;
    }
}
// The empty name makes ReportMisuse show the numeric identifier instead.
void Animator::SetFloat(int id, float value) {
    if (auto* slot = Slot(id, {}, AnimatorParameterType::Float)) {
        slot->floatValue = value;
    }
}
// A missing parameter or one of another type reads as 0, which the caller cannot tell from a
// stored 0.
float Animator::GetFloat(std::string_view name) const {
    const auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Float);
    return slot ? slot->floatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    const auto* slot = Slot(id, {}, AnimatorParameterType::Float);
    return slot ? slot->floatValue : 0.0f;
}

// A trigger is refused here although GetBool reads one; triggers are changed through SetTrigger
// and ResetTrigger.
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Bool)) {
        slot->boolValue = value;
    }
}
void Animator::SetBool(int id, bool value) {
    if (auto* slot = Slot(id, {}, AnimatorParameterType::Bool)) {
        slot->boolValue = value;
    }
}
bool Animator::GetBool(std::string_view name) const {
    // The final true also accepts a trigger, which reads as true while it is set.
    const auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Bool, true);
    return slot && slot->boolValue;
}
bool Animator::GetBool(int id) const {
    const auto* slot = Slot(id, {}, AnimatorParameterType::Bool, true);
    return slot && slot->boolValue;
}

// Types are matched exactly and values are not converted: setting an integer on a float parameter
// is reported and ignored.
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Int)) {
        slot->intValue = value;
    }
}
void Animator::SetInteger(int id, int value) {
    if (auto* slot = Slot(id, {}, AnimatorParameterType::Int)) {
        slot->intValue = value;
    }
}
int Animator::GetInteger(std::string_view name) const {
    const auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Int);
    return slot ? slot->intValue : 0;
}
int Animator::GetInteger(int id) const {
    const auto* slot = Slot(id, {}, AnimatorParameterType::Int);
    return slot ? slot->intValue : 0;
}

// A trigger keeps its state in boolValue, the field a bool parameter uses, which is what lets
// GetBool read it.
void Animator::SetTrigger(std::string_view name) {
    if (auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Trigger)) {
        slot->boolValue = true;
    }
}
void Animator::SetTrigger(int id) {
    if (auto* slot = Slot(id, {}, AnimatorParameterType::Trigger)) {
        slot->boolValue = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* slot = Slot(StringToHash(name), name, AnimatorParameterType::Trigger)) {
        slot->boolValue = false;
    }
}
void Animator::ResetTrigger(int id) {
    if (auto* slot = Slot(id, {}, AnimatorParameterType::Trigger)) {
        slot->boolValue = false;
    }
}

// The lookup behind every getter and setter. values_ runs parallel to the controller's parameters,
// so the index found in one addresses the other. With no controller, an unknown identifier or a
// mismatched type it reports the misuse and returns null.
const AnimatorParameterValue* Animator::Slot(int id, std::string_view name,
                                             AnimatorParameterType type,
                                             bool triggerReadsAsBool) const {
    const int index = controller_ ? controller_->FindParameter(id) : -1;
    if (index >= 0) {
        const auto slot = static_cast<std::size_t>(index);
        const AnimatorParameterType actual = controller_->parameters[slot].type;
        if (actual == type || (triggerReadsAsBool && actual == AnimatorParameterType::Trigger)) {
            return &values_[slot];
        }
    }
    ReportMisuse(id, name, type);
    return nullptr;
}

// Reuses the const lookup. std::as_const selects that overload, without which this would call
// itself forever; casting const away is valid because the animator is not const here.
AnimatorParameterValue* Animator::Slot(int id, std::string_view name, AnimatorParameterType type) {
    return const_cast<AnimatorParameterValue*>(std::as_const(*this).Slot(id, name, type));
}

void Animator::ReportMisuse(int id, std::string_view name, AnimatorParameterType wanted) const {
    // This test comes before any text is built, so repeated misuse costs no formatting. Reports
    // are keyed by controller and identifier, not by the wanted type: a parameter misused first as
    // a float and then as a bool is logged once.
    if (!runtime_ || !runtime_->FirstReport(controller_.get(), id)) {
        return;
    }
    const std::string_view owner = gameObject().name();
    const std::string shown =
        name.empty() ? fmt::format("with identifier {}", id) : fmt::format("\"{}\"", name);
    if (!controller_) {
        LogDebug("animator on '{}': no controller, parameter {} ignored", owner, shown);
        return;
    }
    // Looks the identifier up again, because Slot returns null both for an absent parameter and
    // for one of another type, and the two get different messages.
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        LogDebug("animator on '{}' ({}): no parameter {}, ignored", owner, controller_->key, shown);
    } else {
        LogDebug("animator on '{}' ({}): parameter {} is {}, not {}; ignored", owner,
                 controller_->key, shown,
                 KindOf(controller_->parameters[static_cast<std::size_t>(index)].type),
                 KindOf(wanted));
    }
}

}  // namespace engine
