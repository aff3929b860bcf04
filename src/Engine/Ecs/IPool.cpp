#include "Engine/Ecs/IPool.h"

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>
#include <string>

namespace engine::ecs {

IPool::IPool(World& world, int id, std::string_view typeName, std::size_t componentSize,
             int chunkShift)
    : world_(world),
      id_(id),
      typeName_(typeName),
      componentSize_(componentSize),
      chunkShift_(chunkShift) {}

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

void IPool::OnAdded(int entity) {
    world_.OnComponentAdded(entity);
    for (Filter* filter : includedBy_) {
        if (filter->Matches(entity)) {
            filter->OnEntered(entity);
        }
    }
    for (Filter* filter : excludedBy_) {
        if (filter->Matches(entity, this)) {
            filter->OnLeft(entity);
        }
    }
}

void IPool::OnRemoving(int entity) {
    for (Filter* filter : includedBy_) {
        if (filter->Matches(entity)) {
            filter->OnLeft(entity);
        }
    }
    for (Filter* filter : excludedBy_) {
        if (filter->Matches(entity, this)) {
            filter->OnEntered(entity);
        }
    }
}

void IPool::OnDeleted(int entity) {
    world_.OnComponentRemoved(entity);
}

}  // namespace engine::ecs
