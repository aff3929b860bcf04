// Transitions and their conditions. A condition names a parameter and, by the parameter's type,
// one test: "greater" or "less" for a float; "equals", "greater" or "less" for an int; "is" for
// a bool; none for a trigger (it holds while the trigger is set).

#include "Engine/Animation/AnimatorControllerReader_local.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>

namespace engine::detail {

// Needs the parameters and states to be in the controller already, since names are resolved to
// indices here. `site` is taken by value because it is extended once both ends are known.
void AnimatorControllerReader::ReadTransition(const json& entry, std::string site) {
    RequireObject(entry, site);
    AnimatorTransition transition;
    const std::string& from = RequireName(entry, "from", site);
    // The reserved name is tested before the lookup, which would fail on it because no state may
    // bear it.
    transition.from =
        from == kAnyStateName ? AnimatorController::kAnyState : StateAt(entry, "from", site);
    transition.to = StateAt(entry, "to", site);
    // From here on messages also show the two state names; failures above this point have only the
    // site the caller passed.
    site += fmt::format(" (\"{}\" -> \"{}\")", Excerpt(from),
                        Excerpt(controller_.states[static_cast<std::size_t>(transition.to)].name));
    CheckKeys(entry, {"from", "to", "conditions", "exitTime"}, site);
    if (transition.from == transition.to) {
        Fail(site, "a transition from a state to itself");
    }
    // An absent exit time leaves the optional empty, which differs from 0: an exit time of 0 is
    // valid and is enough for a transition without conditions.
    if (const auto exitTime = entry.find("exitTime"); exitTime != entry.end()) {
        const float value = Number(*exitTime, "exitTime", site);
        if (value < 0.0f) {
            FailField(site, "exitTime",
                      fmt::format("expected a normalised time of 0 or more, got {}",
                                  DescribeJson(*exitTime)));
        }
        transition.exitTime = value;
    }
    // A missing "conditions" and an empty array come to the same thing, a transition with no
    // conditions.
    if (const json* conditions = OptionalArray(entry, "conditions", site)) {
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            transition.conditions.push_back(
                ReadCondition((*conditions)[i], fmt::format("{}, conditions[{}]", site, i)));
        }
    }
    // Without either it would be taken at every update.
    if (transition.conditions.empty() && !transition.exitTime) {
        Fail(site, "a transition needs conditions or an exit time");
    }
    // Appended last, so a transition that fails a check never reaches the controller, and the
    // order of the file is kept.
    controller_.transitions.push_back(std::move(transition));
}

// The parameter is resolved first because its type decides which fields are allowed and how the
// threshold is read. Triggers and bools are finished inside the switch; floats and ints go on to
// the shared code for one comparison.
AnimatorCondition AnimatorControllerReader::ReadCondition(const json& entry,
                                                          const std::string& site) const {
    RequireObject(entry, site);
    AnimatorCondition condition;
    condition.parameter = ParameterAt(entry, "parameter", site);
    const AnimatorParameter& parameter =
        controller_.parameters[static_cast<std::size_t>(condition.parameter)];
    switch (parameter.type) {
        case AnimatorParameterType::Trigger:
            // A trigger takes no test, so even "is" is refused here as an unknown field.
            CheckKeys(entry, {"parameter"}, site);
            condition.mode = AnimatorConditionMode::TriggerSet;
            return condition;
        case AnimatorParameterType::Bool: {
            CheckKeys(entry, {"parameter", "is"}, site);
            const json& is = Require(entry, "is", site);
            if (!is.is_boolean()) {
                FailField(site, "is", fmt::format("expected a boolean, got {}", JsonKindName(is)));
            }
            condition.mode =
                is.get<bool>() ? AnimatorConditionMode::IsTrue : AnimatorConditionMode::IsFalse;
            return condition;
        }
        case AnimatorParameterType::Float:
            CheckKeys(entry, {"parameter", "greater", "less"}, site);
            break;
        case AnimatorParameterType::Int:
            CheckKeys(entry, {"parameter", "equals", "greater", "less"}, site);
            break;
    }
    // "parameter" is known to be present and unknown fields are already refused, so a size of 2
    // means exactly one test. An entry with both "greater" and "less" has 3 fields and fails, as
    // does one with "parameter" alone.
    if (entry.size() != 2) {
        Fail(site, fmt::format("a condition on {} parameter \"{}\" needs one test: {}",
                               parameter.type == AnimatorParameterType::Float ? "float" : "int",
                               parameter.name,
                               parameter.type == AnimatorParameterType::Float
                                   ? "\"greater\" or \"less\""
                                   : "\"equals\", \"greater\" or \"less\""));
    }
    for (const auto& [key, value] : entry.items()) {
        if (key == "parameter") {
            continue;
        }
        // Less can be the remaining case because CheckKeys let no other key through; a new kind of
        // test must be added both there and here.
        condition.mode = key == "equals"    ? AnimatorConditionMode::Equals
                         : key == "greater" ? AnimatorConditionMode::Greater
                                            : AnimatorConditionMode::Less;
        // The parameter's type picks the threshold field: "greater": 0.1 on a float stores 0.1 in
        // floatValue, while on an int WholeNumber refuses it.
        if (parameter.type == AnimatorParameterType::Float) {
            condition.threshold.floatValue = Number(value, key, site);
        } else {
            condition.threshold.intValue = WholeNumber(value, key, site);
        }
    }
    return condition;
}

}  // namespace engine::detail
