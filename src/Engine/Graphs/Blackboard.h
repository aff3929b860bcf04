#pragma once
// The typed variables of one graph owner, declared by its graph asset (with their type and
// initial value) and overridden by the owner's scene-file fields. Tasks reach them through
// parameters bound by name; code reaches them with Get<T> and Set<T>, which check the type.

#include "Engine/Graphs/Value.h"
#include "Engine/Graphs/ValueTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::graphs {

class Blackboard {
public:
    /// `label` names the graph and its owner in error messages ("graph 'Patrol' on 'Guard'").
    Blackboard(const ValueTypes& types, std::string label);
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    /// Adds a variable holding `initial`, which must hold `type`. Throws std::logic_error when
    /// the name is taken or the value is of another type.
    void Add(std::string name, const ValueType& type, std::unique_ptr<ValueBox> initial);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return variables_.size(); }
    /// The type of a variable; throws GraphError for an unknown name.
    const ValueType& TypeOf(std::string_view name) const { return Require(name).type; }

    /// The current value. Throws GraphError for an unknown name or another type.
    template <class T>
    const T& Get(std::string_view name) const {
        return Typed<T>(name).value;
    }
    /// Replaces the value; every parameter bound to the variable sees it. Throws GraphError for
    /// an unknown name or another type.
    template <class T>
    void Set(std::string_view name, const std::type_identity_t<T>& value) {
        Typed<T>(name).value = value;
    }

    /// The variable's box by its place in the declaration order (0..size()-1).
    ValueBox& box(std::size_t index) { return *variables_[index].value; }
    const std::string& nameAt(std::size_t index) const { return variables_[index].name; }

private:
    struct Variable {
        std::string name;
        const ValueType& type;
        std::unique_ptr<ValueBox> value;
    };

    const Variable* Find(std::string_view name) const;
    const Variable& Require(std::string_view name) const;
    [[noreturn]] void ThrowWrongType(const Variable& variable, std::type_index asked) const;

    template <class T>
    TypedValue<T>& Typed(std::string_view name) const {
        const Variable& variable = Require(name);
        if (variable.value->type() != typeid(T)) {
            ThrowWrongType(variable, typeid(T));
        }
        return static_cast<TypedValue<T>&>(*variable.value);
    }

    const ValueTypes& types_;
    std::string label_;
    // A graph declares a handful of variables: a linear search beats hashing them.
    std::vector<Variable> variables_;
};

}  // namespace engine::graphs
