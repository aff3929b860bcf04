// The graph file: its kind, its variables, and the tasks and parameter bindings of both kinds of
// graph. States and transitions are read in GraphReaderMachine.cpp, tree nodes in
// GraphReaderTree.cpp.

#include "Engine/Graphs/GraphAssetReader.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Graphs/GraphReader.h"
#include "Engine/Graphs/ValueTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <iterator>

namespace engine::graphs {

std::shared_ptr<const GraphAsset> ReadGraphFile(const std::filesystem::path& path, std::string key,
                                                const ValueTypes& types,
                                                const TaskRegistry& tasks) {
    // generic_string writes the path with forward slashes, so messages name the file the same way
    // on every platform.
    return ReadGraphAsset(ReadJsonFile(path), std::move(key), path.generic_string(), types, tasks);
}

std::shared_ptr<const GraphAsset> ReadGraphAsset(const nlohmann::json& document, std::string key,
                                                 std::string file, const ValueTypes& types,
                                                 const TaskRegistry& tasks) {
    // The asset is mutable only while the reader fills it; callers get a pointer to const. If Read
    // throws, the half-filled asset is freed and nobody sees it.
    auto asset = std::make_shared<GraphAsset>();
    asset->key = std::move(key);
    asset->file = std::move(file);
    detail::GraphReader(*asset, types, tasks).Read(document);
    return asset;
}

namespace detail {

// The separator goes before each word but the first, and `last` replaces the comma before the
// final one. With three words a, b, c and "or": index 1 gives ", " because 2 is not 3, index 2
// gives " or ", so the text is "a", "b" or "c". An empty list gives an empty text.
std::string QuoteList(std::span<const std::string_view> words, std::string_view last) {
    std::string text;
    std::size_t index = 0;
    for (std::string_view word : words) {
        if (index > 0) {
            text += index + 1 == words.size() ? fmt::format(" {} ", last) : std::string(", ");
        }
        fmt::format_to(std::back_inserter(text), "\"{}\"", word);
        ++index;
    }
    return text;
}

// An empty prefix yields the name alone, so a top-level site does not start with a comma.
std::string JoinSite(std::string_view prefix, std::string_view name) {
    return prefix.empty() ? std::string(name) : fmt::format("{}, {}", prefix, name);
}

void GraphReader::Read(const json& document) {
    RequireObject(document, "");
    const std::string& kind = RequireString(document, "kind", "");
    // Variables come before the graph body because ReadBinding looks names up in asset_.variables
    // while the tasks are read. Reading them later would make every binding fail as undeclared.
    if (const auto variables = document.find("variables"); variables != document.end()) {
        ReadVariables(*variables);
    }
    if (kind == "stateMachine") {
        // The allowed keys depend on the kind, so "loop" in a state machine or "states" in a
        // behaviour tree is an error instead of being ignored.
        CheckKeys(document, {"kind", "variables", "start", "states"}, "");
        asset_.graph = ReadStateMachine(document);
    } else if (kind == "behaviourTree") {
        CheckKeys(document, {"kind", "variables", "root", "loop"}, "");
        asset_.graph = ReadTree(document);
    } else {
        Fail("", fmt::format("\"kind\": expected \"stateMachine\" or \"behaviourTree\", got \"{}\"",
                             Excerpt(kind)));
    }
}

void GraphReader::ReadVariables(const json& variables) {
    if (!variables.is_object()) {
        Fail("", fmt::format("\"variables\": expected an object, got {}", JsonKindName(variables)));
    }
    // nlohmann::json keeps object keys sorted by default, so the variables, and the indices that
    // bindings store, follow name order and not the order in the file.
    for (const auto& [name, declaration] : variables.items()) {
        const std::string site = fmt::format("variable \"{}\"", Excerpt(name));
        RequireObject(declaration, site);
        CheckKeys(declaration, {"type", "value"}, site);
        const std::string& typeName = RequireString(declaration, "type", site);
        const ValueType* type = types_.Find(typeName);
        if (!type) {
            Fail(site, fmt::format("unknown value type \"{}\" (known: {})", Excerpt(typeName),
                                   types_.ListNames()));
        }
        VariableDesc variable{name, type, nullptr};
        if (const auto value = declaration.find("value"); value != declaration.end()) {
            // The value type's reader does not know where it was called from, so its exception is
            // caught here and thrown again with the file and variable in front.
            try {
                variable.initial = type->Read(*value);
            } catch (const std::exception& error) {
                Fail(site, fmt::format("\"value\": {}", error.what()));
            }
        } else {
            // A variable without "value" still gets a box, so every VariableDesc leaves this loop
            // with an initial value from its type.
            variable.initial = type->MakeDefault();
        }
        asset_.variables.push_back(std::move(variable));
    }
}

TaskDesc GraphReader::ReadTask(const json& entry, std::string_view typeKey, TaskKind kind,
                               const std::string& site, bool named) {
    RequireObject(entry, site);
    const std::string& typeName = RequireString(entry, typeKey, site);
    // "name" is accepted only where the caller asks for it; elsewhere it is reported as an unknown
    // key.
    if (named) {
        CheckKeys(entry, {typeKey, "params", "name"}, site);
    } else {
        CheckKeys(entry, {typeKey, "params"}, site);
    }
    const TaskType* type = tasks_.Find(typeName);
    if (!type) {
        Fail(site, fmt::format("unknown task type \"{}\"", Excerpt(typeName)));
    }
    // From here on the site includes the task type: state "Walk", actions[0] becomes state "Walk",
    // actions[0] "MoveTo". The earlier errors use the bare site, since the type was not yet known
    // to exist.
    std::string taskSite = fmt::format("{} \"{}\"", site, typeName);
    if (type->kind() != kind) {
        Fail(taskSite, kind == TaskKind::Action ? "a condition task where an action is expected"
                                                : "an action task where a condition is expected");
    }
    const auto params = entry.find("params");
    // A missing "params" is passed as a null pointer and means no parameters. A "params" that is
    // present but holds JSON null is not an object, so MakeTask rejects it.
    return MakeTask(*type, params == entry.end() ? nullptr : &*params, std::move(taskSite));
}

TaskDesc GraphReader::MakeTask(const TaskType& type, const json* params, std::string site) {
    TaskDesc task{&type, std::move(site), {}};
    if (!params) {
        return task;
    }
    if (!params->is_object()) {
        Fail(task.site,
             fmt::format("\"params\": expected an object, got {}", JsonKindName(*params)));
    }
    for (const auto& [name, value] : params->items()) {
        const std::string parameterSite = fmt::format("{}, parameter \"{}\"", task.site, name);
        // The lookup goes through the task type, so a misspelt parameter fails here with the list
        // of valid ones instead of silently leaving the class's initial value in place.
        const ParameterInfo* parameter = type.FindParameter(name);
        if (!parameter) {
            const std::string known = type.ListParameters();
            Fail(parameterSite,
                 fmt::format("{} has no such parameter ({})", type.name(),
                             known.empty() ? std::string("it has none") : "it has: " + known));
        }
        task.parameters.push_back(ReadBinding(*parameter, value, parameterSite));
    }
    return task;
}

ParameterBinding GraphReader::ReadBinding(const ParameterInfo& parameter, const json& value,
                                          const std::string& site) {
    ParameterBinding binding{&parameter, -1, nullptr};
    const ValueType& type = *parameter.valueType;
    // {"var": "name"} binds; anything else is a literal of the parameter's type.
    if (value.is_object() && value.size() == 1 && value.contains("var")) {
        // Only an object with "var" as its sole key gets here. With a second key, such as {"var":
        // "a", "x": 1}, the value goes to the parameter type's own reader as a literal.
        const json& name = value["var"];
        if (!name.is_string()) {
            Fail(site,
                 fmt::format("\"var\": expected a variable name, got {}", JsonKindName(name)));
        }
        const auto& variableName = name.get_ref<const std::string&>();
        // The binding stores an index, not a name, so the order of asset_.variables must not
        // change after the first task is read.
        binding.variable = FindVariable(variableName);
        if (binding.variable < 0) {
            Fail(site,
                 fmt::format("no variable \"{}\" ({})", Excerpt(variableName), ListVariables()));
        }
        const ValueType& variableType = *asset_.variables[binding.variable].type;
        // Types are compared by address and nothing is converted. This relies on the parameter and
        // the variable pointing to the same ValueType object for the same type.
        if (&variableType != &type) {
            Fail(site, fmt::format("variable \"{}\" is of type {}, the parameter takes {}",
                                   variableName, variableType.name(), type.name()));
        }
        return binding;
    }
    // One try covers both the conversion and the parameter's optional check, so either failure is
    // reported at the parameter's site. Bound variables have already returned and do not pass
    // through this check.
    try {
        binding.literal = type.Read(value);
        if (parameter.check) {
            parameter.check(*binding.literal);
        }
    } catch (const std::exception& error) {
        Fail(site, error.what());
    }
    return binding;
}

// Always throws. Callers rely on that: they dereference a pointer or use an index right after the
// test that calls this. An empty site, used for the document's top level, is left out so that the
// message has no blank part between colons.
void GraphReader::Fail(std::string_view site, std::string_view message) const {
    if (site.empty()) {
        throw AssetError(fmt::format("{}: {}", asset_.file, message));
    }
    throw AssetError(fmt::format("{}: {}: {}", asset_.file, site, message));
}

void GraphReader::RequireObject(const json& value, std::string_view site) const {
    if (!value.is_object()) {
        Fail(site, fmt::format("expected an object, got {}", JsonKindName(value)));
    }
}

void GraphReader::CheckKeys(const json& object, std::initializer_list<std::string_view> allowed,
                            std::string_view site) const {
    if (const std::string* key = UnknownKey(object, allowed)) {
        Fail(site, fmt::format("unknown key \"{}\"", Excerpt(*key)));
    }
}

// Returns the first key outside the allowed list, or null when all are allowed. The pointer refers
// to the key inside the object, so it is valid only while the object lives unchanged.
const std::string* GraphReader::UnknownKey(const json& object,
                                           std::initializer_list<std::string_view> allowed) {
    for (auto item = object.begin(); item != object.end(); ++item) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            return &item.key();
        }
    }
    return nullptr;
}

const nlohmann::json& GraphReader::Require(const json& object, std::string_view key,
                                           std::string_view site) const {
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(site, fmt::format("missing \"{}\"", key));
    }
    return *found;
}

// The returned reference points into the document, so callers may hold it without a copy as long
// as the document outlives it.
const std::string& GraphReader::RequireString(const json& object, std::string_view key,
                                              std::string_view site) const {
    const json& value = Require(object, key, site);
    // The kind is tested first because get_ref throws nlohmann's own type error on a value that is
    // not a string, which would lack the file and site.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(site, fmt::format("\"{}\": expected a non-empty string, got {}", key,
                               value.is_string() ? "an empty one" : JsonKindName(value)));
    }
    return value.get_ref<const std::string&>();
}

// Only an absent key gives the fallback; a present value of another kind, null included, is an
// error.
bool GraphReader::OptionalBool(const json& object, std::string_view key, bool fallback,
                               std::string_view site) const {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_boolean()) {
        Fail(site, fmt::format("\"{}\": expected a boolean, got {}", key, JsonKindName(*found)));
    }
    return found->get<bool>();
}

// Returns -1 for an unknown name, the same value that marks a literal in ParameterBinding, so a
// caller must test it before storing the binding.
int GraphReader::FindVariable(std::string_view name) const {
    for (std::size_t i = 0; i < asset_.variables.size(); ++i) {
        if (asset_.variables[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Ends the error for an unknown variable, for example "declared: pause, speed".
std::string GraphReader::ListVariables() const {
    if (asset_.variables.empty()) {
        return "none declared";
    }
    std::string names = "declared: ";
    for (std::size_t i = 0; i < asset_.variables.size(); ++i) {
        names += i == 0 ? "" : ", ";
        names += asset_.variables[i].name;
    }
    return names;
}

}  // namespace detail

}  // namespace engine::graphs
