#pragma once
// The parameters of a task type, declared next to the class the way components declare their
// fields:
//
//     static void DescribeParameters(engine::graphs::TaskParameters<MoveTo>& parameters) {
//         parameters.Param("target", &MoveTo::target).Param("speed", &MoveTo::speed);
//     }
//
// Each parameter is a Parameter<V> member whose V is a registered value type.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/Value.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::graphs {

class Task;
class ValueType;

/// One declared parameter of a task type.
struct ParameterInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// Filled in by the registry from the value types.
    const ValueType* valueType = nullptr;
    /// Points the task's parameter at a variable box (of `type`), named `variableName`.
    std::function<void(Task&, ValueBox& variable, std::string_view variableName)> bind;
    /// Gives the task's parameter the literal held by a box (of `type`).
    std::function<void(Task&, const ValueBox& literal)> assign;
    /// Throws, saying what is expected, for a literal (of `type`) the task cannot take; empty
    /// when every value of the type will do.
    std::function<void(const ValueBox& literal)> check;
};

template <class T>
class TaskParameters {
public:
    explicit TaskParameters(std::vector<ParameterInfo>& parameters) : parameters_(parameters) {}

    /// Declares `member` (of T or one of its bases) under `name`.
    template <class V, class C>
    TaskParameters& Param(std::string name, graphs::Parameter<V> C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the task type");
        ParameterInfo info;
        info.name = std::move(name);
        info.type = typeid(V);
        info.bind = [member](Task& task, ValueBox& variable, std::string_view variableName) {
            detail::ParameterAccess::Bind(static_cast<T&>(task).*member,
                                          static_cast<TypedValue<V>&>(variable), variableName);
        };
        info.assign = [member](Task& task, const ValueBox& literal) {
            detail::ParameterAccess::Assign(static_cast<T&>(task).*member,
                                            static_cast<const TypedValue<V>&>(literal).value);
        };
        parameters_.push_back(std::move(info));
        return *this;
    }

    /// Declares `member` as above; a graph file giving it a literal for which `check` throws
    /// (std::invalid_argument, saying what is expected) is refused.
    template <class V, class C>
    TaskParameters& Param(std::string name, graphs::Parameter<V> C::*member,
                          void (*check)(const V& value)) {
        Param(std::move(name), member);
        parameters_.back().check = [check](const ValueBox& literal) {
            check(static_cast<const TypedValue<V>&>(literal).value);
        };
        return *this;
    }

private:
    std::vector<ParameterInfo>& parameters_;
};

}  // namespace engine::graphs
