#pragma once
// The table of component types that scene and template files can author. Each type registers
// once, with its name and its fields; the fields say how to read a JSON value into the member
// and how to re-point the member's references when a tree is cloned.
//
// A component type declares its fields on itself:
//
//     struct Mover : engine::Component {
//         float speed = 1.0f;
//         engine::Transform* target = nullptr;
//         static void DescribeFields(engine::FieldList<Mover>& fields) {
//             fields.Field("speed", &Mover::speed).Field("target", &Mover::target);
//         }
//     };
//
// and its module registers it in one line: `registry.Register<Mover>("Mover");`.

#include "Engine/Scene/FieldCodec.h"
#include "Engine/Scene/FieldText.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

/// One authored member of a component type.
struct FieldInfo {
    std::string name;
    /// Reads `json` into the member; throws FieldError naming what is wrong with the value.
    std::function<void(Component&, const nlohmann::json&, ReferenceResolver&)> read;
    /// Re-points the member's references (no-op for plain values).
    std::function<void(Component&, const ReferenceMap&)> remap;
    /// The value as short text (FieldText), for inspecting a live component.
    std::function<std::string(const Component&)> text;
};

template <class T>
class FieldList {
public:
    explicit FieldList(std::vector<FieldInfo>& fields) : fields_(fields) {}

    /// Declares `member` (of T or one of its bases) under `name`; V needs a FieldCodec.
    template <class V, class C>
    FieldList& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component type");
        FieldInfo info;
        info.name = std::move(name);
        info.read = [member](Component& c, const nlohmann::json& json, ReferenceResolver& refs) {
            FieldCodec<V>::Read(static_cast<T&>(c).*member, json, refs);
        };
        info.remap = [member](Component& c, const ReferenceMap& map) {
            FieldCodec<V>::Remap(static_cast<T&>(c).*member, map);
        };
        info.text = [member](const Component& c) {
            return FieldText(static_cast<const T&>(c).*member);
        };
        fields_.push_back(std::move(info));
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
};

class ComponentType {
public:
    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;

    std::unique_ptr<Component> Create() const { return create_(); }
    /// A copy of `original` (which must be of this type), not yet bound to an object.
    std::unique_ptr<Component> Clone(const Component& original) const { return clone_(original); }
    void RemapReferences(Component& component, const ReferenceMap& map) const;

private:
    friend class ComponentRegistry;
    ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

    std::string name_;
    std::type_index type_;
    std::vector<FieldInfo> fields_;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<std::unique_ptr<Component>(const Component&)> clone_;
};

class ComponentRegistry {
public:
    /// Registers T under `name`, with the fields of `T::DescribeFields` when it has one.
    /// T must be default-constructible and copy-constructible (cloning copies it). A second
    /// registration of the same name or type throws std::logic_error.
    template <class T>
    ComponentType& Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType& type = Add(std::move(name), typeid(T));
        type.create_ = [] { return std::unique_ptr<Component>(new T()); };
        type.clone_ = [](const Component& c) {
            return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
        };
        if constexpr (requires(FieldList<T> & f) { T::DescribeFields(f); }) {
            FieldList<T> list(type.fields_);
            T::DescribeFields(list);
        }
        return type;
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    /// The registered type of a component instance (its most derived type), or null.
    const ComponentType* TypeOf(const Component& component) const;
    /// Every registered type, in the order of registration.
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

private:
    ComponentType& Add(std::string name, std::type_index type);

    // Lets Find(std::string_view) look names up without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, ComponentType*, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine
