#pragma once
// The value types a blackboard variable or a task parameter may have, registered by name with
// the way a graph file writes them. bool, int, float, string and vec3 are built in; the framework
// adds its identifier kinds and the game its own records:
//
//     types.Register<Location>("Location", [](const nlohmann::json& json) { ... });
//
// A reader throws FieldError (or any std::exception) for a value it cannot take; the graph
// reader adds the file and the place in it.

#include "Engine/Graphs/Value.h"
#include "Engine/Scene/FieldCodec.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::graphs {

class ValueType {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    /// A box holding the type's default value.
    std::unique_ptr<ValueBox> MakeDefault() const { return makeDefault_(); }
    /// A box holding `json` read as this type; throws what the type's reader throws.
    std::unique_ptr<ValueBox> Read(const nlohmann::json& json) const { return read_(json); }

private:
    friend class ValueTypes;
    ValueType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<ValueBox>()> makeDefault_;
    std::function<std::unique_ptr<ValueBox>(const nlohmann::json&)> read_;
};

namespace detail {
/// A resolver for values that live outside any scene file: a reference is an error, an asset
/// key is taken as it is.
ReferenceResolver& NoSceneReferences();
}  // namespace detail

class ValueTypes {
public:
    template <class T>
    using Reader = std::function<T(const nlohmann::json&)>;

    /// Registers the built-in types "bool", "int", "float", "string" and "vec3".
    ValueTypes();
    ValueTypes(const ValueTypes&) = delete;
    ValueTypes& operator=(const ValueTypes&) = delete;

    /// Registers T under `name`, read by `reader`. T must be default-constructible and
    /// copyable. A second registration of the name or the type throws std::logic_error.
    template <class T>
    const ValueType& Register(std::string name, Reader<T> reader) {
        if (!reader) {
            throw std::invalid_argument("ValueTypes::Register: the reader is empty");
        }
        ValueType& type = Add(std::move(name), typeid(T));
        type.makeDefault_ = [] { return std::make_unique<TypedValue<T>>(); };
        type.read_ = [reader = std::move(reader)](const nlohmann::json& json) {
            return std::make_unique<TypedValue<T>>(reader(json));
        };
        return type;
    }

    /// Registers T under `name`, written as a scene file writes a field of that kind.
    template <class T>
    const ValueType& Register(std::string name) {
        return Register<T>(std::move(name), [](const nlohmann::json& json) {
            T value{};
            FieldCodec<T>::Read(value, json, detail::NoSceneReferences());
            return value;
        });
    }

    const ValueType* Find(std::string_view name) const;
    const ValueType* Find(std::type_index type) const;
    /// The registered name of `type`, or its C++ name when it has none (for messages).
    std::string NameOf(std::type_index type) const;
    /// Every registered name, in registration order (for messages).
    std::string ListNames() const;

private:
    ValueType& Add(std::string name, std::type_index type);

    std::vector<std::unique_ptr<ValueType>> types_;
};

}  // namespace engine::graphs
