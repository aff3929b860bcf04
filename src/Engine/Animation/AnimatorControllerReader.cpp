// The controller file: its document, parameters and states. Transitions are read in
// AnimatorTransitionReader.cpp, and the checks all of them share are in AnimatorReaderChecks.cpp.

#include "Engine/Animation/AnimatorControllerReader.h"

#include "Engine/Animation/AnimatorControllerReader_local.h"
#include "Engine/Animation/AnimatorHash.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

// Builds a controller from a JSON document in one pass, turning the names in the file into the
// vector indexes that Animator uses at run time. The file form parses the path and passes on to
// the document form, which creates the controller and lets the reader fill it in place. Read goes
// through parameters, states, default state and transitions in that order, because each part looks
// up names among those already stored. Each entry is checked whole before it is appended, and a
// site string travels along to say where in the file an error lies. The code after Fail and
// FailField relies on their not returning.
std::shared_ptr<const AnimatorController> ReadAnimatorControllerFile(
    const std::filesystem::path& path, std::string key) {
    return ReadAnimatorController(ReadJsonFile(path), std::move(key), path.generic_string());
}

// The reader holds a reference to the controller and fills it while it is still mutable; the
// caller receives it as const, so it can be shared between animators.
std::shared_ptr<const AnimatorController> ReadAnimatorController(const nlohmann::json& document,
                                                                 std::string key,
                                                                 std::string file) {
    auto controller = std::make_shared<AnimatorController>();
    controller->key = std::move(key);
    controller->file = std::move(file);
    detail::AnimatorControllerReader(*controller).Read(document);
    return controller;
}

namespace detail {

namespace {

// Names an entry for error messages. It runs before the entry is checked, so it has to cope with a
// non-object and with a missing or non-string name: the second state gives states[1] "Walk" when
// it is called Walk, and plain states[1] when it has no usable name.
std::string EntrySite(std::string_view list, std::size_t index, const nlohmann::json& entry) {
    if (entry.is_object()) {
        if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) {
            return fmt::format("{}[{}] \"{}\"", list, index,
                               Excerpt(name->get_ref<const std::string&>()));
        }
    }
    return fmt::format("{}[{}]", list, index);
}

}  // namespace

void AnimatorControllerReader::Read(const json& document) {
    RequireObject(document, "");
    CheckKeys(document, {"parameters", "defaultState", "states", "transitions"}, "");
    // Parameters come first because a state's speedParameter and blendParameter are looked up
    // among them.
    if (const json* parameters = OptionalArray(document, "parameters", "")) {
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const json& entry = (*parameters)[i];
            ReadParameter(entry, EntrySite("parameters", i, entry));
        }
    }
    const json* states = OptionalArray(document, "states", "");
    // Refusing an empty list is what makes the fallback default state, index 0, a valid index.
    if (!states || states->empty()) {
        FailField("", "states", "a controller needs at least one state");
    }
    for (std::size_t i = 0; i < states->size(); ++i) {
        const json& entry = (*states)[i];
        ReadState(entry, EntrySite("states", i, entry));
    }
    // Resolved after the loop, so the default may name any state in the file, the last one
    // included.
    controller_.defaultState =
        document.contains("defaultState") ? StateAt(document, "defaultState", "") : 0;
    if (const json* transitions = OptionalArray(document, "transitions", "")) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            // Transitions have no name, so the index alone marks the place.
            ReadTransition((*transitions)[i], fmt::format("transitions[{}]", i));
        }
    }
}

void AnimatorControllerReader::ReadParameter(const json& entry, const std::string& site) {
    RequireObject(entry, site);
    CheckKeys(entry, {"name", "type", "default"}, site);
    AnimatorParameter parameter;
    parameter.name = RequireName(entry, "name", site);
    parameter.id = AnimatorNameHash(parameter.name);
    for (const AnimatorParameter& other : controller_.parameters) {
        if (other.name == parameter.name) {
            Fail(site, "a second parameter of this name");
        }
        // Animators find parameters by identifier alone, so two names with the same hash could not
        // be told apart. The name is compared first, so that a plain duplicate gets its own
        // message.
        if (other.id == parameter.id) {
            Fail(site, fmt::format("its identifier is that of parameter \"{}\"", other.name));
        }
    }
    const std::string& type = RequireName(entry, "type", site);
    if (type == "float") {
        parameter.type = AnimatorParameterType::Float;
    } else if (type == "int") {
        parameter.type = AnimatorParameterType::Int;
    } else if (type == "bool") {
        parameter.type = AnimatorParameterType::Bool;
    } else if (type == "trigger") {
        parameter.type = AnimatorParameterType::Trigger;
    } else {
        FailField(site, "type",
                  fmt::format("expected \"float\", \"int\", \"bool\" or \"trigger\", got \"{}\"",
                              Excerpt(type)));
    }
    // Without a default the value stays 0, 0 and false, which is also how a trigger starts.
    if (const auto value = entry.find("default"); value != entry.end()) {
        parameter.defaultValue = ReadDefault(*value, parameter.type, site);
    }
    // Appended last, so the loop above compares only with earlier parameters, and a parameter's
    // index is its place in the file.
    controller_.parameters.push_back(std::move(parameter));
}

// Fills just the member that belongs to the type; the others stay zero. For a trigger the key
// itself is the error, so even false is refused.
AnimatorParameterValue AnimatorControllerReader::ReadDefault(const json& value,
                                                             AnimatorParameterType type,
                                                             const std::string& site) const {
    AnimatorParameterValue result;
    switch (type) {
        case AnimatorParameterType::Float:
            result.floatValue = Number(value, "default", site);
            break;
        case AnimatorParameterType::Int:
            result.intValue = WholeNumber(value, "default", site);
            break;
        case AnimatorParameterType::Bool:
            if (!value.is_boolean()) {
                FailField(site, "default",
                          fmt::format("expected a boolean, got {}", JsonKindName(value)));
            }
            result.boolValue = value.get<bool>();
            break;
        case AnimatorParameterType::Trigger:
            FailField(site, "default", "a trigger starts reset and has no default");
    }
    return result;
}

void AnimatorControllerReader::ReadState(const json& entry, const std::string& site) {
    RequireObject(entry, site);
    CheckKeys(entry,
              {"name", "motion", "length", "loop", "speed", "speedParameter", "blendParameter"},
              site);
    AnimatorState state;
    state.name = RequireName(entry, "name", site);
    if (state.name == kAnyStateName) {
        FailField(site, "name", "\"any\" stands for every state in transitions");
    }
    state.nameHash = AnimatorNameHash(state.name);
    // StateAt finds states by name and takes the first match, so a second state of the same name
    // could never be reached.
    for (const AnimatorState& other : controller_.states) {
        if (other.name == state.name) {
            Fail(site, "a second state of this name");
        }
    }
    if (entry.contains("motion")) {
        const std::string& motion = RequireName(entry, "motion", site);
        const auto found = PoseMotionFromName(motion);
        if (!found) {
            // The line after this block dereferences found, so an unknown name must not get past
            // here.
            FailField(site, "motion",
                      fmt::format("unknown motion \"{}\" (known: {})", Excerpt(motion),
                                  ListPoseMotionNames()));
        }
        state.motion = *found;
    }
    const json& length = Require(entry, "length", site);
    state.length = Number(length, "length", site);
    // Animator::Advance divides by the length, so zero must not get through, and a negative length
    // would turn playback around.
    if (state.length <= 0.0f) {
        FailField(
            site, "length",
            fmt::format("expected a positive number of seconds, got {}", DescribeJson(length)));
    }
    state.loop = OptionalBool(entry, "loop", true, site);
    state.speed = OptionalNumber(entry, "speed", 1.0f, site);
    // When the key is absent the index stays -1, which Animator reads as a multiplier of 1; a
    // missing blendParameter likewise gives a blend of 0.
    if (entry.contains("speedParameter")) {
        state.speedParameter = FloatParameterAt(entry, "speedParameter", site);
    }
    if (entry.contains("blendParameter")) {
        state.blendParameter = FloatParameterAt(entry, "blendParameter", site);
    }
    controller_.states.push_back(std::move(state));
}

// Sees only the states stored so far, so it is of use once the whole list has been read. The index
// it returns is what the animator keeps as its current state.
int AnimatorControllerReader::StateAt(const json& object, std::string_view key,
                                      const std::string& site) const {
    const std::string& name = RequireName(object, key, site);
    const auto& states = controller_.states;
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const AnimatorState& state) { return state.name == name; });
    if (found == states.end()) {
        FailField(site, key, fmt::format("no state \"{}\"", Excerpt(name)));
    }
    return static_cast<int>(found - states.begin());
}

// Adds a type check to ParameterAt: the animator reads floatValue for speed and blend, and setting
// an int or bool parameter would not be seen there.
int AnimatorControllerReader::FloatParameterAt(const json& object, std::string_view key,
                                               const std::string& site) const {
    const int index = ParameterAt(object, key, site);
    const AnimatorParameter& parameter = controller_.parameters[static_cast<std::size_t>(index)];
    if (parameter.type != AnimatorParameterType::Float) {
        FailField(site, key,
                  fmt::format("parameter \"{}\" is not a float", Excerpt(parameter.name)));
    }
    return index;
}

int AnimatorControllerReader::ParameterAt(const json& object, std::string_view key,
                                          const std::string& site) const {
    const std::string& name = RequireName(object, key, site);
    const int index = controller_.FindParameter(AnimatorNameHash(name));
    // The negative index is tested first, as it guards the element access. The name is compared as
    // well because an undeclared name can hash to the identifier of a declared one, and would
    // otherwise be bound to the wrong parameter.
    if (index < 0 || controller_.parameters[static_cast<std::size_t>(index)].name != name) {
        FailField(site, key, fmt::format("no parameter \"{}\"", Excerpt(name)));
    }
    return index;
}

}  // namespace detail

}  // namespace engine
