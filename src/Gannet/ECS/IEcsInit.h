#pragma once
// A component type that needs a first-write routine carries IEcsInit: it declares
//
//     static void Init(Wallet& component);
//
// and whoever writes a fresh component of that type for an entity (the entity authoring) calls
// GNEcsInit on it, which runs that routine, or does nothing for a type without one. Components
// stay plain data: the routine is static, not virtual.

#include <concepts>

namespace Gannet {

template <class T>
concept IEcsInit = requires(T& component) {
    { T::Init(component) } -> std::same_as<void>;
};

/// Runs T's first-write routine on `component` when T carries IEcsInit.
template <class T>
void GNEcsInit(T& component) {
    if constexpr (IEcsInit<T>) {
        T::Init(component);
    }
}

}  // namespace Gannet
