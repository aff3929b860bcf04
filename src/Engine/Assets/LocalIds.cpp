/*
 * Maps the ids of one set of objects and components to their addresses, and turns references back
 * into them. Ids have to be added before they are resolved, and the entries point at the caller's
 * objects without owning them. References that cannot be resolved throw FieldError.
 */
#include "Engine/Assets/LocalIds.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>

namespace engine {

bool LocalIds::Add(std::string_view id, GameObject& object) {
    return Add(id, Target{.object = &object});
}

bool LocalIds::Add(std::string_view id, Component& component) {
    return Add(id, Target{.component = &component});
}

bool LocalIds::Add(std::string_view id, Target target) {
    // A duplicate id returns false and leaves the first target in place.
    return targets_.emplace(std::string(id), target).second;
}

const LocalIds::Target& LocalIds::Find(std::string_view localId) const {
    const auto it = targets_.find(localId);
    if (it == targets_.end()) {
        throw FieldError(fmt::format("unknown id \"{}\"", Excerpt(localId)));
    }
    return it->second;
}

GameObject& LocalIds::ResolveObject(std::string_view localId) {
    const Target& target = Find(localId);
    if (!target.object) {
        throw FieldError(
            fmt::format("id \"{}\" names a component, not an object", Excerpt(localId)));
    }
    return *target.object;
}

Component* LocalIds::ResolveComponentId(std::string_view localId) {
    // An object's id gives null here, where ResolveObject() throws on a component's; an unknown id
    // throws in both.
    return Find(localId).component;
}

void LocalIds::CheckAssetKey(std::string_view key) {
    if (!catalog_.Has(key)) {
        throw FieldError(fmt::format("unknown asset \"{}\"", Excerpt(key)));
    }
}

}  // namespace engine
