/*
 * Keeps the table of value types, searchable by graph name or by C++ type, and supplies the
 * resolver used when values are read without a scene. Add enforces that names and C++ types are
 * both unique, which makes either lookup unambiguous. The Register templates in the header call it
 * first and then fill in how values are made and read.
 */
#include "Engine/Graphs/ValueTypes.h"

#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine::graphs {

namespace detail {

namespace {

class NoReferences final : public ReferenceResolver {
public:
    // Refuse never returns, so neither override needs a return value.
    GameObject& ResolveObject(std::string_view) override { Refuse(); }
    Component* ResolveComponentId(std::string_view) override { Refuse(); }
    void CheckAssetKey(std::string_view) override {}

private:
    [[noreturn]] static void Refuse() {
        throw FieldError("a graph value cannot refer to a scene object");
    }
};

}  // namespace

ReferenceResolver& NoSceneReferences() {
    // One shared instance is enough because the resolver holds no state; it is made on the first
    // call.
    static NoReferences resolver;
    return resolver;
}

}  // namespace detail

ValueTypes::ValueTypes() {
    Register<bool>("bool");
    Register<int>("int");
    Register<float>("float");
    Register<std::string>("string");
    Register<glm::vec3>("vec3");
}

const ValueType* ValueTypes::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->name() == name) {
            return type.get();
        }
    }
    return nullptr;
}

const ValueType* ValueTypes::Find(std::type_index type) const {
    for (const auto& registered : types_) {
        if (registered->type() == type) {
            return registered.get();
        }
    }
    return nullptr;
}

std::string ValueTypes::NameOf(std::type_index type) const {
    const ValueType* registered = Find(type);
    // Falls back to the C++ name, so a message can still name an unregistered type.
    return registered ? registered->name() : ReadableTypeName(type);
}

std::string ValueTypes::ListNames() const {
    std::string names;
    for (const auto& type : types_) {
        if (!names.empty()) {
            names += ", ";
        }
        names += type->name();
    }
    return names;
}

ValueType& ValueTypes::Add(std::string name, std::type_index type) {
    if (name.empty()) {
        throw std::invalid_argument("ValueTypes::Register: the name is empty");
    }
    if (Find(name)) {
        throw std::logic_error(fmt::format("value type \"{}\" is registered twice", name));
    }
    // The same C++ type under a second name is refused, and the message gives the name it already
    // has.
    if (const ValueType* same = Find(type)) {
        throw std::logic_error(
            fmt::format("value type \"{}\" is already registered as \"{}\"", name, same->name()));
    }
    // The new entry has no default maker or reader yet; Register sets both through the returned
    // reference, which stays valid as the list grows.
    types_.push_back(std::unique_ptr<ValueType>(new ValueType(std::move(name), type)));
    return *types_.back();
}

}  // namespace engine::graphs
