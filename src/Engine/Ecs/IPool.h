#pragma once

#include "Engine/Ecs/Fwd.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ecs {

class IPool;

// Makes the pool of one component type for a world; pools are only made through the world.
using PoolFactory = std::unique_ptr<IPool> (*)(World& world, int typeIndex, int capacity);

// Type-erased face of a component pool: what the world and filters need without knowing T.
class IPool {
public:
    virtual ~IPool() = default;
    IPool(const IPool&) = delete;
    IPool& operator=(const IPool&) = delete;

    // Whether the entity has this component; false for any id the pool has never seen. Not
    // virtual: filters ask it of every pool they watch on every change.
    bool Has(int entity) const {
        return static_cast<std::size_t>(entity) < slotOfEntity_.size() &&
               slotOfEntity_[entity] != kNoSlot;
    }
    // Resets and removes the entity's component; nothing if absent. Removing an entity's last
    // component deletes the entity.
    virtual void Del(int entity) = 0;

    // The component's process-wide type index, which is also this pool's id in its world.
    int GetId() const { return id_; }
    World& GetWorld() const { return world_; }
    // The component type's name, for messages.
    std::string_view GetTypeName() const { return typeName_; }

protected:
    static constexpr int kNoSlot = -1;

    IPool(World& world, int id, std::string_view typeName, int capacity);

    // Throws std::logic_error unless the world is alive and the entity is alive in it.
    void RequireLiveEntity(int entity) const;
    [[noreturn]] void ThrowAlreadyAdded(int entity) const;
    [[noreturn]] void ThrowMissing(int entity) const;

    // A freed slot to reuse, or kNoSlot when there is none.
    int TakeFreeSlot();
    // Frees the slot of a removed component.
    void ReleaseSlot(int slot);

    // Bookkeeping around a component's storage change: entity counts and filter membership.
    void OnAdded(int entity);
    void OnRemoving(int entity);
    void OnDeleted(int entity);

private:
    friend class World;
    friend class Filter;

    // Resets and removes a present component, updating filters but not the entity's count:
    // the world calls it while it deletes the entity itself.
    virtual void Remove(int entity) = 0;

    // Filters led by this pool walk its slots; while one does, freed slots are held back from
    // reuse so that the walk still finds the entity each of its slots had when it began.
    void BeginWalk() { ++walks_; }
    void EndWalk();

    World& world_;
    int id_;
    std::string_view typeName_;

protected:
    // The slot of each entity's component, kNoSlot where it has none; slots never move.
    std::vector<int> slotOfEntity_;
    // The entity of each slot ever used; a freed slot keeps its last entity until it is reused.
    std::vector<int> entityOfSlot_;

private:
    std::vector<int> freeSlots_;
    std::vector<int> heldSlots_;
    int walks_ = 0;
    std::vector<Filter*> includedBy_;
    std::vector<Filter*> excludedBy_;
};

}  // namespace engine::ecs
