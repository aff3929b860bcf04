#pragma once
// The table of task types graph files can name. Each type registers once, in one line, with
// the parameters of its DescribeParameters:
//
//     tasks.Register<MoveTo>("MoveTo");
//
// The built-in action "Wait" (parameter "seconds") is registered from the start; a tree's
// {"wait": ...} node is written with it.

#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/ConditionTask.h"
#include "Engine/Graphs/TaskParameters.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::graphs {

class ValueTypes;

enum class TaskKind { Action, Condition };

class TaskType {
public:
    const std::string& name() const { return name_; }
    TaskKind kind() const { return kind_; }
    const std::vector<ParameterInfo>& parameters() const { return parameters_; }
    const ParameterInfo* FindParameter(std::string_view name) const;
    /// The parameter names, comma-separated (for messages).
    std::string ListParameters() const;

    /// A new, unattached instance.
    std::unique_ptr<Task> Create() const { return create_(); }

private:
    friend class TaskRegistry;
    TaskType(std::string name, TaskKind kind) : name_(std::move(name)), kind_(kind) {}

    std::string name_;
    TaskKind kind_;
    std::vector<ParameterInfo> parameters_;
    std::function<std::unique_ptr<Task>()> create_;
};

class TaskRegistry {
public:
    /// Parameters must be of types registered in `types` by the time their task registers.
    explicit TaskRegistry(const ValueTypes& types);
    TaskRegistry(const TaskRegistry&) = delete;
    TaskRegistry& operator=(const TaskRegistry&) = delete;

    /// Registers T (an ActionTask or ConditionTask, default-constructible) under `name`, with
    /// the parameters of `T::DescribeParameters` when it has one. Throws std::logic_error for a
    /// name or type registered twice, two parameters of one name, or a parameter of an
    /// unregistered value type.
    template <class T>
    const TaskType& Register(std::string name) {
        constexpr bool isAction = std::is_base_of_v<ActionTask, T>;
        static_assert(isAction || std::is_base_of_v<ConditionTask, T>,
                      "a task type derives from ActionTask or ConditionTask");
        static_assert(std::is_default_constructible_v<T>);
        auto type = std::unique_ptr<TaskType>(
            new TaskType(std::move(name), isAction ? TaskKind::Action : TaskKind::Condition));
        type->create_ = [] { return std::unique_ptr<Task>(new T()); };
        if constexpr (requires(TaskParameters<T> & p) { T::DescribeParameters(p); }) {
            TaskParameters<T> parameters(type->parameters_);
            T::DescribeParameters(parameters);
        }
        return Add(std::move(type), typeid(T));
    }

    const TaskType* Find(std::string_view name) const;

private:
    const TaskType& Add(std::unique_ptr<TaskType> type, std::type_index cppType);

    const ValueTypes& valueTypes_;
    std::vector<std::unique_ptr<TaskType>> types_;
    std::vector<std::type_index> cppTypes_;
};

}  // namespace engine::graphs
