#pragma once
// Pool-remove components: component types whose values belong to one life of a pooled object.
// When the object goes back to its pool, the pool service removes every such component from
// the object's entity, so the next life starts without them. A type carries the mark by
// deriving from IGNPoolRemove and declaring itself once, beside its definition:
//
//     struct Spawned : Gannet::IGNPoolRemove {};
//     GN_POOL_REMOVE(Spawned);
//
// The declaration registers the type's component index when the program starts (before main),
// so every marked type that the program can ever use is known before the first pool is made.

#include "Engine/Ecs/ComponentType.h"

#include <type_traits>
#include <vector>

namespace Gannet {

/// The mark itself: an empty base of the component type.
struct IGNPoolRemove {};

class GNPoolRemoveTypes {
public:
    GNPoolRemoveTypes() = delete;

    /// Adds T's component index to the set; a type added twice counts once. Returns true so
    /// that it can initialise the declaration's variable.
    template <class T>
    static bool Register() {
        static_assert(std::is_base_of_v<IGNPoolRemove, T>,
                      "a pool-remove component derives from Gannet::IGNPoolRemove");
        Add(engine::ecs::ComponentTypeIndex<T>());
        return true;
    }

    /// The component indices (pool ids) of every registered type, ascending.
    static const std::vector<int>& Ids();

private:
    static void Add(int typeIndex);
    static std::vector<int>& Storage();
};

}  // namespace Gannet

/// Registers `Type` (a pool-remove component type) with the pool service; write it once at
/// namespace scope, right after the type's definition in its header.
#define GN_POOL_REMOVE(Type) \
    inline const bool GNPoolRemoveRegistered_##Type = ::Gannet::GNPoolRemoveTypes::Register<Type>()
