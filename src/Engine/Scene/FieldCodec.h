#pragma once
// How one kind of member is read from a scene file and re-pointed when a tree is cloned.
// `FieldCodec<V>` is specialised for every kind a component may author: bool, int, float,
// double, std::string, enums (by number), glm vectors and quaternions, AssetKey, pointers to
// GameObject, Transform and components (references by local id within the same file), and
// std::vector of any of these. A new kind is one more specialisation.
//
// Reference JSON: {"ref": "<local id>"}, or null for none. A component reference may name a
// component's id or an object's id (then the object's first component of the member's type).

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Component;

/// What is wrong with one field's value ("expected a number, got a string"); the loader adds
/// the file, the object path and the field name.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The key of an asset in the asset catalog (a template, a scene, a data file).
struct AssetKey {
    std::string key;
    bool empty() const { return key.empty(); }
    bool operator==(const AssetKey&) const = default;
};

/// Resolves the references of the file being read. Each call throws FieldError when the target
/// does not exist.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// The object with this local id.
    virtual GameObject& ResolveObject(std::string_view localId) = 0;
    /// The component with this local id, or null when the id names an object instead.
    virtual Component* ResolveComponentId(std::string_view localId) = 0;
    /// Checks that the catalog has this key.
    virtual void CheckAssetKey(std::string_view key) = 0;
};

/// Maps objects and components of a cloned tree to their copies; anything outside the tree
/// maps to itself.
class ReferenceMap {
public:
    virtual ~ReferenceMap() = default;
    virtual GameObject* Map(GameObject* original) const = 0;
    virtual Component* Map(Component* original) const = 0;
};

template <class V, class Enable = void>
struct FieldCodec;  // no codec: the member's kind cannot be authored

}  // namespace engine

#include "Engine/Scene/FieldCodecs.inl"
