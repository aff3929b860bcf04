#pragma once
// A task's configurable input or output. The graph asset either binds it by name to a
// blackboard variable of the same type ({"var": "target"}) or gives it a literal; a parameter
// the asset leaves out keeps the value the task's class gave it. Bound parameters read and write
// the owner's variable, so tasks talk to each other and to code through the blackboard.

#include "Engine/Graphs/Value.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine::graphs {

namespace detail {
struct ParameterAccess;
}

template <class T>
class Parameter {
public:
    Parameter() = default;
    /// A literal with this value unless the asset says otherwise. Explicit, so that assigning a
    /// value to a parameter (which would drop its binding) does not compile: use SetValue.
    explicit Parameter(T initial) : literal_(std::move(initial)) {}

    /// The bound variable's current value, or the literal.
    const T& value() const { return variable_ ? variable_->value : literal_; }
    /// Writes the bound variable (every task bound to it sees the change), or the literal.
    void SetValue(const T& value) { (variable_ ? variable_->value : literal_) = value; }

    bool isBound() const { return variable_ != nullptr; }
    /// The bound variable's name; empty for a literal.
    std::string_view variableName() const { return variableName_; }

    /// For info texts: "$name" when bound, else the value as fmt writes it.
    std::string ToString() const requires fmt::is_formattable<T>::value {
        return variable_ ? fmt::format("${}", variableName_) : fmt::format("{}", literal_);
    }

private:
    friend struct detail::ParameterAccess;

    T literal_{};
    TypedValue<T>* variable_ = nullptr;
    std::string_view variableName_;
};

namespace detail {

// How a graph run sets up a task's parameters; tasks themselves only read and write values.
struct ParameterAccess {
    template <class T>
    static void Bind(Parameter<T>& parameter, TypedValue<T>& variable, std::string_view name) {
        parameter.variable_ = &variable;
        parameter.variableName_ = name;
    }
    template <class T>
    static void Assign(Parameter<T>& parameter, const T& literal) {
        parameter.variable_ = nullptr;
        parameter.variableName_ = {};
        parameter.literal_ = literal;
    }
};

}  // namespace detail

}  // namespace engine::graphs
