#pragma once

#include "Engine/Ecs/Fwd.h"

#include <cstddef>
#include <functional>

namespace engine::ecs {

// A reference to an entity that survives its death: the id together with the slot's generation
// when it was packed. Made by World::PackEntity; a default handle is never alive.
struct PackedEntity {
    int id = 0;
    int gen = 0;

    // True, with `entity` set to the id, exactly when the world is given and not destroyed, the id
    // is among its used slots and the slot's generation is positive and equal to `gen`; otherwise
    // false with `entity` set to -1.
    bool Unpack(const World* world, int& entity) const;

    friend bool operator==(const PackedEntity&, const PackedEntity&) = default;
};

}  // namespace engine::ecs

template <>
struct std::hash<engine::ecs::PackedEntity> {
    std::size_t operator()(const engine::ecs::PackedEntity& handle) const noexcept {
        const auto bits =
            (static_cast<unsigned long long>(static_cast<unsigned>(handle.gen)) << 32) |
            static_cast<unsigned>(handle.id);
        return std::hash<unsigned long long>{}(bits);
    }
};
