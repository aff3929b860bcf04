/*
 * Keeps a graph's variables in declaration order and finds them by a linear search on the name.
 * Add lets in only unique names with a box of the declared type, so later lookups can dereference
 * the box without a null test. Require turns a failed search into a GraphError, while Has asks
 * Find directly and gets a plain answer.
 */
#include "Engine/Graphs/Blackboard.h"

#include "Engine/Graphs/GraphError.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::graphs {

Blackboard::Blackboard(const ValueTypes& types, std::string label)
    : types_(types), label_(std::move(label)) {}

void Blackboard::Add(std::string name, const ValueType& type, std::unique_ptr<ValueBox> initial) {
    if (Find(name)) {
        throw std::logic_error(fmt::format("{}: variable \"{}\" is declared twice", label_, name));
    }
    // A null box counts as a wrong type.
    if (!initial || initial->type() != type.type()) {
        throw std::logic_error(fmt::format("{}: variable \"{}\" must start with a value of type {}",
                                           label_, name, type.name()));
    }
    variables_.push_back(Variable{std::move(name), type, std::move(initial)});
}

// The pointer leads into the vector, so a later Add may invalidate it.
const Blackboard::Variable* Blackboard::Find(std::string_view name) const {
    for (const Variable& variable : variables_) {
        if (variable.name == name) {
            return &variable;
        }
    }
    return nullptr;
}

const Blackboard::Variable& Blackboard::Require(std::string_view name) const {
    const Variable* variable = Find(name);
    if (!variable) {
        throw GraphError(fmt::format("{}: no blackboard variable \"{}\"", label_, name));
    }
    return *variable;
}

void Blackboard::ThrowWrongType(const Variable& variable, std::type_index asked) const {
    throw GraphError(fmt::format("{}: blackboard variable \"{}\" is of type {}, not {}", label_,
                                 variable.name, variable.type.name(), types_.NameOf(asked)));
}

}  // namespace engine::graphs
