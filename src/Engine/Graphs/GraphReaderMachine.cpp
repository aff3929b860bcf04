// State machines in graph files: the states with their actions, the transitions with their
// triggers and conditions, and the start state.

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Graphs/GraphReader.h"

#include <fmt/format.h>

#include <array>

namespace engine::graphs::detail {

namespace {

// Returns the position in `machine.states`, which transitions and the start state store in place
// of a name, or -1 when no state matches. The comparison is exact. Reordering the vector after
// lookups have begun would make the stored indices point at other states.
int FindState(const StateMachineDesc& machine, std::string_view name) {
    for (std::size_t i = 0; i < machine.states.size(); ++i) {
        if (machine.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

StateMachineDesc GraphReader::ReadStateMachine(const json& document) {
    // An empty site marks an error of the document as a whole, as with "start" below. The first
    // pass fills `machine.states` with names and the second replaces each entry with its full
    // description.
    const json& states = Require(document, "states", "");
    if (!states.is_array() || states.empty()) {
        Fail("", fmt::format("\"states\": expected a non-empty array, got {}",
                             states.is_array() ? "an empty one" : JsonKindName(states)));
    }
    StateMachineDesc machine;
    // Names first, so that a transition may lead to a state further down the file.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string site = fmt::format("states[{}]", i);
        // This pass checks that the entry is an object with a string "name"; ReadState relies on
        // it and does not check again.
        RequireObject(states[i], site);
        const std::string& name = RequireString(states[i], "name", site);
        if (FindState(machine, name) >= 0) {
            Fail(site, fmt::format("state \"{}\" is declared twice", Excerpt(name)));
        }
        // The placeholder takes the same index as its file entry. With states "Idle" and "Work",
        // Idle's `"to": "Work"` resolves to 1 while entry 1 still holds nothing but its name.
        machine.states.push_back(StateDesc{name, {}, {}, false});
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string site = fmt::format("state \"{}\"", Excerpt(machine.states[i].name));
        // The placeholder is overwritten only after ReadState returns, and with the same name, so
        // lookups by later states still find it. The vector must not grow or shrink in this loop.
        machine.states[i] = ReadState(states[i], site, machine);
    }
    const std::string& start = RequireString(document, "start", "");
    machine.start = FindState(machine, start);
    if (machine.start < 0) {
        Fail("", fmt::format("\"start\": no state \"{}\"", Excerpt(start)));
    }
    return machine;
}

// Requires an entry that the first pass accepted: `entry["name"]` on a const JSON object needs the
// key to exist.
StateDesc GraphReader::ReadState(const json& entry, const std::string& site,
                                 const StateMachineDesc& machine) {
    CheckKeys(entry, {"name", "actions", "transitions", "final"}, site);
    StateDesc state{entry["name"].get<std::string>(), {}, {}, false};
    state.final = OptionalBool(entry, "final", false, site);
    // Gives null for an absent key, but a pointer into `entry` for an empty array. A JSON null
    // counts as present and fails as a non-array.
    const auto list = [&](std::string_view key) -> const json* {
        const auto found = entry.find(key);
        if (found == entry.end()) {
            return nullptr;
        }
        if (!found->is_array()) {
            Fail(site, fmt::format("\"{}\": expected an array, got {}", key, JsonKindName(*found)));
        }
        return &*found;
    };
    if (const json* actions = list("actions")) {
        for (std::size_t i = 0; i < actions->size(); ++i) {
            state.actions.push_back(ReadTask((*actions)[i], "task", TaskKind::Action,
                                             fmt::format("{}, actions[{}]", site, i), false));
        }
    }
    if (const json* transitions = list("transitions")) {
        // `final` has to be read before this check. An empty "transitions" array is accepted on a
        // final state; one entry is enough to fail.
        if (state.final && !transitions->empty()) {
            Fail(site, "a final state has no transitions");
        }
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            state.transitions.push_back(ReadTransition(
                (*transitions)[i], fmt::format("{}, transitions[{}]", site, i), machine));
        }
    }
    return state;
}

// Turns the target's name into an index, so `machine` must already hold the names of all states. A
// state may name itself as the target.
TransitionDesc GraphReader::ReadTransition(const json& entry, const std::string& site,
                                           const StateMachineDesc& machine) {
    RequireObject(entry, site);
    CheckKeys(entry, {"to", "on", "conditions"}, site);
    TransitionDesc transition;
    const std::string& target = RequireString(entry, "to", site);
    transition.target = FindState(machine, target);
    if (transition.target < 0) {
        Fail(site, fmt::format("\"to\": no state \"{}\"", Excerpt(target)));
    }
    // Without "on" the trigger keeps the default that TransitionDesc gives it.
    if (const auto on = entry.find("on"); on != entry.end()) {
        // A value that is not a string becomes an empty view, which matches no trigger and so ends
        // in the failure branch below. `get_ref` keeps the view on the document's own string; a
        // copy would leave it dangling.
        const std::string_view trigger = on->is_string()
                                             ? std::string_view(on->get_ref<const std::string&>())
                                             : std::string_view();
        if (trigger == "finish") {
            transition.trigger = TransitionTrigger::Finished;
        } else if (trigger == "success") {
            transition.trigger = TransitionTrigger::Succeeded;
        } else if (trigger == "failure") {
            transition.trigger = TransitionTrigger::Failed;
        } else {
            constexpr std::array<std::string_view, 3> kTriggers = {"finish", "success", "failure"};
            // A wrong string is shown by its content, any other value only by its kind.
            Fail(site, fmt::format("\"on\": expected {}, got {}", QuoteList(kTriggers, "or"),
                                   on->is_string() ? JsonExcerpt(*on) : JsonKindName(*on)));
        }
    }
    if (const auto conditions = entry.find("conditions"); conditions != entry.end()) {
        if (!conditions->is_array()) {
            Fail(site, fmt::format("\"conditions\": expected an array, got {}",
                                   JsonKindName(*conditions)));
        }
        // Conditions keep their file order, and the index in the site tells apart several of the
        // same type.
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            transition.conditions.push_back(ReadTask((*conditions)[i], "task", TaskKind::Condition,
                                                     fmt::format("{}, conditions[{}]", site, i),
                                                     false));
        }
    }
    return transition;
}

}  // namespace engine::graphs::detail
