/*
 * Holds the registered component types and finds them by name or by C++ type. The list owns each
 * entry and both maps point into it, so an entry has to be added to all three together.
 */
#include "Engine/Scene/ComponentRegistry.h"

#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields_) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

void ComponentType::RemapReferences(Component& component, const ReferenceMap& map) const {
    for (const FieldInfo& field : fields_) {
        field.remap(component, map);
    }
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type) {
    if (name.empty()) {
        throw std::logic_error(
            fmt::format("component type {} registered without a name", ReadableTypeName(type)));
    }
    // Name and type are both checked before anything is stored, so a refused registration leaves
    // the registry as it was.
    if (const ComponentType* existing = Find(name)) {
        throw std::logic_error(fmt::format("component type name '{}' is already taken by {}", name,
                                           ReadableTypeName(existing->type())));
    }
    if (const ComponentType* existing = Find(type)) {
        throw std::logic_error(fmt::format("component type {} is already registered as '{}'",
                                           ReadableTypeName(type), existing->name()));
    }
    // The constructor is private to this friend class, so std::make_unique could not call it. Each
    // entry has its own allocation, which keeps the maps' pointers valid when the list grows.
    types_.push_back(std::unique_ptr<ComponentType>(new ComponentType(std::move(name), type)));
    ComponentType& added = *types_.back();
    byName_.emplace(added.name(), &added);
    byType_.emplace(type, &added);
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // The lookup is by exact type: an unregistered class derived from a registered one gives null,
    // not its base's entry.
    return Find(std::type_index(typeid(component)));
}

}  // namespace engine
