/*
 * Keeps the task types that can be looked up by name and validates each one before it is stored.
 * Register in the header fills in a TaskType, then Add checks its names, C++ type and parameters
 * and links each parameter to its value type. Lookups are linear and match names exactly.
 */
#include "Engine/Graphs/TaskRegistry.h"

#include "Engine/Graphs/ValueTypes.h"
#include "Engine/Graphs/WaitAction.h"
#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::graphs {

const ParameterInfo* TaskType::FindParameter(std::string_view name) const {
    for (const ParameterInfo& parameter : parameters_) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

std::string TaskType::ListParameters() const {
    std::string names;
    for (const ParameterInfo& parameter : parameters_) {
        if (!names.empty()) {
            names += ", ";
        }
        names += parameter.name;
    }
    return names;
}

TaskRegistry::TaskRegistry(const ValueTypes& types) : valueTypes_(types) {
    // Wait passes through the same checks as other tasks, so the value types of its parameters
    // must already be registered in `types`.
    Register<WaitAction>("Wait");
}

const TaskType* TaskRegistry::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->name() == name) {
            return type.get();
        }
    }
    return nullptr;
}

const TaskType& TaskRegistry::Add(std::unique_ptr<TaskType> type, std::type_index cppType) {
    // This reference points into the heap object that `type` owns, so it is used for messages
    // before ownership moves away.
    const std::string& name = type->name();
    if (name.empty()) {
        throw std::invalid_argument("TaskRegistry::Register: the name is empty");
    }
    if (Find(name)) {
        throw std::logic_error(fmt::format("task type \"{}\" is registered twice", name));
    }
    if (std::find(cppTypes_.begin(), cppTypes_.end(), cppType) != cppTypes_.end()) {
        throw std::logic_error(fmt::format("task type \"{}\": {} is already registered", name,
                                           ReadableTypeName(cppType)));
    }
    auto& parameters = type->parameters_;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        // Each parameter is compared only with those before it: for names a, b, a the third finds
        // the first and throws.
        if (std::any_of(parameters.begin(), it,
                        [&](const ParameterInfo& earlier) { return earlier.name == it->name; })) {
            throw std::logic_error(fmt::format(
                "task type \"{}\": parameter \"{}\" is declared twice", name, it->name));
        }
        it->valueType = valueTypes_.Find(it->type);
        if (!it->valueType) {
            throw std::logic_error(
                fmt::format("task type \"{}\", parameter \"{}\": {} is not a registered value type",
                            name, it->name, ReadableTypeName(it->type)));
        }
    }
    // Both lists grow only after every check has passed, so a rejected type leaves the registry's
    // lists as they were.
    types_.push_back(std::move(type));
    cppTypes_.push_back(cppType);
    // The reference stays valid when the list grows, because only the owning pointers move.
    return *types_.back();
}

}  // namespace engine::graphs
