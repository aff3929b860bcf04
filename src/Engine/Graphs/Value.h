#pragma once
// A value of any registered type behind one interface, so that a blackboard and the literals of
// a graph asset can hold the framework's and the game's types next to the built-in ones.

#include <memory>
#include <typeindex>
#include <utility>

namespace engine::graphs {

class ValueBox {
public:
    virtual ~ValueBox() = default;
    /// The C++ type held.
    virtual std::type_index type() const = 0;
    virtual std::unique_ptr<ValueBox> Clone() const = 0;
};

template <class T>
class TypedValue final : public ValueBox {
public:
    TypedValue() = default;
    explicit TypedValue(T initial) : value(std::move(initial)) {}

    std::type_index type() const override { return typeid(T); }
    std::unique_ptr<ValueBox> Clone() const override { return std::make_unique<TypedValue>(value); }

    T value{};
};

}  // namespace engine::graphs
