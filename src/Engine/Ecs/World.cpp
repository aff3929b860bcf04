/*
 * Stores entities as slots indexed by id and ties them to component pools and filters. The sign of
 * a slot's generation tells living from freed, and freed ids wait in recycledEntities_ for
 * NewEntity. Each slot also counts its components, and the entity is deleted when
 * OnComponentRemoved brings that count to zero. Pools and filters are made on demand; a new filter
 * is linked to its pools, then filled from the entities already present.
 */
#include "Engine/Ecs/World.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace engine::ecs {

World::World(const WorldConfig& config) : config_(config) {
    if (config.entities < 0 || config.recycledEntities < 0 || config.pools < 0 ||
        config.filters < 0 || config.poolComponents < 0) {
        throw std::invalid_argument("ecs: world configuration sizes must not be negative");
    }
    entities_.reserve(config.entities);
    recycledEntities_.reserve(config.recycledEntities);
    poolsByType_.reserve(config.pools);
    pools_.reserve(config.pools);
    filters_.reserve(config.filters);
}

void World::RequireAlive() const {
    if (destroyed_) {
        throw std::logic_error("ecs: the world is destroyed");
    }
}

void World::RequireHandedOut(int entity) const {
    if (entity < 0 || entity >= GetUsedEntitiesCount()) {
        throw std::out_of_range("ecs: entity " + std::to_string(entity) +
                                " was never created in this world");
    }
}

int World::NewEntity() {
    RequireAlive();
    if (!recycledEntities_.empty()) {
        const int entity = recycledEntities_.back();
        recycledEntities_.pop_back();
        // A slot created with generation 1 and deleted once holds -2 and becomes 2 here, so
        // handles packed with 1 no longer unpack.
        entities_[entity].gen = -entities_[entity].gen;
        return entity;
    }
    entities_.push_back({1, 0});
    return GetUsedEntitiesCount() - 1;
}

void World::DelEntity(int entity) {
    RequireHandedOut(entity);
    EntitySlot& slot = entities_[entity];
    // Returning here keeps an id from entering the recycled list twice, which would give two
    // entities the same slot.
    if (slot.gen < 0) {
        return;
    }
    // Remove is called instead of Del, so OnDeleted does not run and the loop lowers the count
    // itself. It stops at zero without visiting the remaining pools.
    for (size_t i = 0; i < pools_.size() && slot.componentsCount > 0; ++i) {
        if (pools_[i]->Has(entity)) {
            pools_[i]->Remove(entity);
            --slot.componentsCount;
        }
    }
    // Generations stay positive for a living entity, so they wrap from the largest int to 1.
    slot.gen = slot.gen == INT_MAX ? -1 : -(slot.gen + 1);
    recycledEntities_.push_back(entity);
}

int World::GetEntityGen(int entity) const {
    RequireHandedOut(entity);
    return entities_[entity].gen;
}

int World::GetEntityComponentsCount(int entity) const {
    RequireHandedOut(entity);
    return entities_[entity].componentsCount;
}

bool World::IsEntityAlive(int entity) const {
    return entity >= 0 && entity < GetUsedEntitiesCount() && entities_[entity].gen > 0;
}

// Packing a freed id is allowed: the handle then carries a negative generation, which Unpack
// rejects.
PackedEntity World::PackEntity(int entity) const {
    RequireHandedOut(entity);
    return {entity, entities_[entity].gen};
}

void World::Destroy() {
    if (destroyed_) {
        return;
    }
    for (int entity = 0; entity < GetUsedEntitiesCount(); ++entity) {
        DelEntity(entity);
    }
    destroyed_ = true;
}

IPool* World::GetPoolById(int poolId) const {
    if (poolId < 0 || static_cast<size_t>(poolId) >= poolsByType_.size()) {
        return nullptr;
    }
    return poolsByType_[poolId].get();
}

Mask World::FilterById(int poolId) {
    Mask mask(*this);
    mask.IncById(poolId);
    return mask;
}

IPool& World::EnsurePool(int typeIndex, PoolFactory factory) {
    RequireAlive();
    if (static_cast<size_t>(typeIndex) >= poolsByType_.size()) {
        // Pool ids are type indices, so the table can have gaps: a first pool with index 5 makes
        // six entries, five of them null.
        poolsByType_.resize(typeIndex + 1);
    }
    if (poolsByType_[typeIndex] == nullptr) {
        poolsByType_[typeIndex] = factory(*this, typeIndex, config_.poolComponents);
        pools_.push_back(poolsByType_[typeIndex].get());
    }
    return *poolsByType_[typeIndex];
}

ecs::Filter& World::GetFilter(std::span<const int> includeIds, std::span<const int> excludeIds,
                              int leadId, int capacity) {
    RequireAlive();
    for (const auto& filter : filters_) {
        if (filter->HasMask(includeIds, excludeIds)) {
            return *filter;
        }
    }
    const auto poolsOf = [this](std::span<const int> ids) {
        std::vector<IPool*> pools;
        pools.reserve(ids.size());
        for (int id : ids) {
            pools.push_back(poolsByType_[id].get());
        }
        return pools;
    };
    auto& filter = filters_.emplace_back(std::unique_ptr<ecs::Filter>(new ecs::Filter(
        poolsOf(includeIds), poolsOf(excludeIds), *poolsByType_[leadId], capacity)));
    // The pools keep raw pointers to the filter; they stay valid when filters_ grows because the
    // vector moves only the owning pointers.
    for (IPool* pool : filter->include_) {
        pool->includedBy_.push_back(filter.get());
    }
    for (IPool* pool : filter->exclude_) {
        pool->excludedBy_.push_back(filter.get());
    }
    for (int entity = 0; entity < GetUsedEntitiesCount(); ++entity) {
        // An entity without components cannot match, since Filter and FilterById both start a mask
        // with an included pool.
        if (entities_[entity].componentsCount > 0 && filter->Matches(entity)) {
            filter->Insert(entity);
        }
    }
    return *filter;
}

void World::OnComponentAdded(int entity) {
    ++entities_[entity].componentsCount;
}

void World::OnComponentRemoved(int entity) {
    if (--entities_[entity].componentsCount == 0) {
        // The count is already zero, so DelEntity skips its pool loop and only frees the id.
        DelEntity(entity);
    }
}

}  // namespace engine::ecs
