#pragma once

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/IPool.h"

#include <algorithm>
#include <bit>
#include <concepts>
#include <memory>
#include <vector>

namespace engine::ecs {

// A component type may declare `void Reset()`: the pool then resets it in place on add and on
// removal, so containers inside it keep their capacity. Other types are reset to `T{}`.
template <class T>
concept ResettableComponent = requires(T& component) {
    { component.Reset() } -> std::same_as<void>;
};

// The components of one type in one world. Storage is dense with recycled slots in fixed-size
// chunks: a removed component's storage is reused as it is, and references returned by Add and
// Get stay valid while the component lives, even when the pool grows.
template <class T>
class Pool final : public IPool {
    static_assert(Component<T>, "a component is a default-constructible value type, not const");

public:
    // Adds the entity's component in its reset state and returns it for writing. Throws
    // std::logic_error if the entity is not alive or already has one.
    T& Add(int entity) {
        RequireLiveEntity(entity);
        if (Has(entity)) {
            ThrowAlreadyAdded(entity);
        }
        if (static_cast<size_t>(entity) >= slotOfEntity_.size()) {
            slotOfEntity_.resize(
                std::max(static_cast<size_t>(entity) + 1, slotOfEntity_.size() * 2), kNoSlot);
        }
        const int slot = TakeSlot();
        slotOfEntity_[entity] = slot;
        entityOfSlot_[slot] = entity;
        T& component = At(slot);
        ResetComponent(component);
        OnAdded(entity);
        return component;
    }

    // The entity's component, writable in place. Throws std::logic_error if it has none.
    T& Get(int entity) {
        if (!Has(entity)) {
            ThrowMissing(entity);
        }
        return At(slotOfEntity_[entity]);
    }

    void Del(int entity) override {
        if (!Has(entity)) {
            return;
        }
        Remove(entity);
        OnDeleted(entity);
    }

private:
    friend class World;
    friend class Mask;
    friend class Filter;

    // About 16 KiB per chunk, between 64 and 4096 components: a chunk holds whole 64-slot
    // words of a filter's membership bits.
    static constexpr int kChunkShift =
        std::clamp(static_cast<int>(std::bit_width(16384 / sizeof(T))) - 1, 6, 12);
    static constexpr int kChunkSize = 1 << kChunkShift;

    Pool(World& world, int id, int capacity) : IPool(world, id, ComponentTypeName<T>(), capacity) {
        chunks_.reserve((capacity + kChunkSize - 1) / kChunkSize);
    }

    static std::unique_ptr<IPool> Create(World& world, int id, int capacity) {
        return std::unique_ptr<IPool>(new Pool(world, id, capacity));
    }

    void Remove(int entity) override {
        OnRemoving(entity);
        const int slot = slotOfEntity_[entity];
        ResetComponent(At(slot));
        slotOfEntity_[entity] = kNoSlot;
        ReleaseSlot(slot);
    }

    int TakeSlot() {
        if (const int slot = TakeFreeSlot(); slot != kNoSlot) {
            return slot;
        }
        const int slot = static_cast<int>(entityOfSlot_.size());
        if (slot == static_cast<int>(chunks_.size()) * kChunkSize) {
            chunks_.push_back(std::make_unique<T[]>(kChunkSize));
        }
        entityOfSlot_.push_back(kNoSlot);
        return slot;
    }

    T& At(int slot) { return Chunk(slot >> kChunkShift)[slot & (kChunkSize - 1)]; }
    T* Chunk(int chunk) const { return chunks_[chunk].get(); }

    static void ResetComponent(T& component) {
        if constexpr (ResettableComponent<T>) {
            component.Reset();
        } else {
            component = T{};
        }
    }

    std::vector<std::unique_ptr<T[]>> chunks_;
};

}  // namespace engine::ecs
