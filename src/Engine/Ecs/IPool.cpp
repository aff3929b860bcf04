/*
 * Does the bookkeeping that component pools share whatever their type: slot reuse, error reports,
 * and telling the world and the filters about changes. A removed component's slot goes to the free
 * list, or to the held list while a filter walks this pool. OnAdded and OnRemoving both work with
 * the component in place, and Matches then tells which filters the entity enters or leaves.
 */
#include "Engine/Ecs/IPool.h"

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>
#include <string>

namespace engine::ecs {

IPool::IPool(World& world, int id, std::string_view typeName, int capacity)
    : world_(world), id_(id), typeName_(typeName) {
    entityOfSlot_.reserve(capacity);
    freeSlots_.reserve(capacity);
}

void IPool::RequireLiveEntity(int entity) const {
    if (!world_.IsAlive()) {
        throw std::logic_error("ecs: cannot add " + std::string(typeName_) +
                               " in a destroyed world");
    }
    if (!world_.IsEntityAlive(entity)) {
        throw std::logic_error("ecs: cannot add " + std::string(typeName_) + " to entity " +
                               std::to_string(entity) + ", which is not alive");
    }
}

void IPool::ThrowAlreadyAdded(int entity) const {
    throw std::logic_error("ecs: entity " + std::to_string(entity) + " already has " +
                           std::string(typeName_));
}

void IPool::ThrowMissing(int entity) const {
    throw std::logic_error("ecs: entity " + std::to_string(entity) + " has no " +
                           std::string(typeName_));
}

int IPool::TakeFreeSlot() {
    if (freeSlots_.empty()) {
        return kNoSlot;
    }
    // The slot freed last is reused first.
    const int slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

void IPool::ReleaseSlot(int slot) {
    (walks_ > 0 ? heldSlots_ : freeSlots_).push_back(slot);
}

void IPool::EndWalk() {
    // Several filters can walk the same lead pool, so held slots become reusable only when the
    // last walk ends.
    if (--walks_ == 0) {
        freeSlots_.insert(freeSlots_.end(), heldSlots_.begin(), heldSlots_.end());
        heldSlots_.clear();
    }
}

// The component's slot must already be recorded, since Matches tests it and Insert reads it.
void IPool::OnAdded(int entity) {
    world_.OnComponentAdded(entity);
    for (Filter* filter : includedBy_) {
        if (filter->Matches(entity)) {
            filter->OnEntered(entity);
        }
    }
    for (Filter* filter : excludedBy_) {
        // Ignoring this pool gives the answer from before the addition: an entity that fitted then
        // was a member and now leaves.
        if (filter->Matches(entity, this)) {
            filter->OnLeft(entity);
        }
    }
}

// Must run before the slot is cleared: Matches has to see the old state, and OnLeft reads the lead
// slot.
void IPool::OnRemoving(int entity) {
    for (Filter* filter : includedBy_) {
        if (filter->Matches(entity)) {
            filter->OnLeft(entity);
        }
    }
    for (Filter* filter : excludedBy_) {
        // The component is still present here, so this pool is ignored to judge the entity as it
        // will be after the removal.
        if (filter->Matches(entity, this)) {
            filter->OnEntered(entity);
        }
    }
}

// Kept apart from OnRemoving so that Remove can update the filters without changing the entity's
// component count.
void IPool::OnDeleted(int entity) {
    world_.OnComponentRemoved(entity);
}

}  // namespace engine::ecs
