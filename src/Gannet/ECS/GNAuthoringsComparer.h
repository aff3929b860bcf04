#pragma once
// Equality of typed authoring components by their exact class: two count as equal when they
// author the same component type. As hash and equality both, it keys a set of authorings by type:
//
//     std::unordered_set<const IGNComponent*, GNAuthoringsComparer, GNAuthoringsComparer>

#include "Gannet/ECS/IGNComponent.h"

#include <cstddef>
#include <typeindex>
#include <typeinfo>

namespace Gannet {

struct GNAuthoringsComparer {
    /// Same exact class; two nulls are equal, a null and a component are not.
    bool operator()(const IGNComponent* a, const IGNComponent* b) const {
        if (!a || !b) {
            return a == b;
        }
        return typeid(*a) == typeid(*b);
    }
    /// The hash of the exact class (0 for null).
    std::size_t operator()(const IGNComponent* authoring) const {
        return authoring ? std::type_index(typeid(*authoring)).hash_code() : 0;
    }
};

}  // namespace Gannet
