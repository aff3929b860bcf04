#pragma once

// The ECS store: a world of entities (integer ids with generations), one component pool per
// component type, include/exclude filters kept up to date on every change, and packed handles
// that tell whether the entity they name still lives. Single-threaded; nothing allocates per
// frame once pools, filters and the recycled ids have grown to their working size.

#include "Engine/Ecs/ComponentType.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/IPool.h"
#include "Engine/Ecs/Mask.h"
#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/WorldConfig.h"

#include <memory>
#include <span>
#include <vector>

namespace engine::ecs {

class World {
public:
    // Throws std::invalid_argument if a configured size is negative.
    explicit World(const WorldConfig& config = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new entity with no components; freed ids are reused. Throws std::logic_error once the
    // world is destroyed.
    int NewEntity();
    // Removes every component (each reset as on removal), frees the id and changes the slot's
    // generation. Nothing for an entity that is already dead; std::out_of_range for an id that
    // was never handed out.
    void DelEntity(int entity);

    // Positive while the entity is alive, negative once deleted; differs on every reuse.
    int GetEntityGen(int entity) const;
    int GetEntityComponentsCount(int entity) const;
    bool IsEntityAlive(int entity) const;
    // Entity slots ever handed out, alive or freed: handle ids at or past it are invalid.
    int GetUsedEntitiesCount() const { return static_cast<int>(entities_.size()); }
    // A handle to the entity with its current generation. Throws std::out_of_range for an id
    // that was never handed out.
    PackedEntity PackEntity(int entity) const;

    bool IsAlive() const { return !destroyed_; }
    // Deletes every entity; afterwards the world reports that it is destroyed, its pools and
    // filters stay empty and creating anything throws std::logic_error.
    void Destroy();

    // The pool of T in this world, made on first request; O(1) afterwards.
    template <Component T>
    Pool<T>& GetPool() {
        const int type = ComponentTypeIndex<T>();
        if (!destroyed_ && static_cast<size_t>(type) < poolsByType_.size() &&
            poolsByType_[type] != nullptr) {
            return static_cast<Pool<T>&>(*poolsByType_[type]);
        }
        return static_cast<Pool<T>&>(EnsurePool(type, &Pool<T>::Create));
    }
    // The pool with this id (the component type index), or nullptr if this world has none.
    IPool* GetPoolById(int poolId) const;

    // Starts a filter mask including T: world.Filter<A>().Inc<B>().Exc<C>().End().
    template <Component T>
    Mask Filter() {
        Mask mask(*this);
        mask.Inc<T>();
        return mask;
    }
    // The same starting from a pool id.
    Mask FilterById(int poolId);

private:
    friend class IPool;
    friend class Mask;

    struct EntitySlot {
        // Positive while alive; when freed it holds minus the generation its next life gets.
        int gen;
        int componentsCount;
    };

    void RequireAlive() const;
    void RequireHandedOut(int entity) const;
    IPool& EnsurePool(int typeIndex, PoolFactory factory);
    ecs::Filter& GetFilter(std::span<const int> includeIds, std::span<const int> excludeIds,
                           int leadId, int capacity);
    void OnComponentAdded(int entity);
    void OnComponentRemoved(int entity);

    WorldConfig config_;
    std::vector<EntitySlot> entities_;
    std::vector<int> recycledEntities_;
    std::vector<std::unique_ptr<IPool>> poolsByType_;
    // The same pools in creation order, so deleting an entity visits only pools that exist.
    std::vector<IPool*> pools_;
    std::vector<std::unique_ptr<ecs::Filter>> filters_;
    bool destroyed_ = false;
};

}  // namespace engine::ecs
