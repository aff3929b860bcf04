/*
 * Gives each new building its starting state from BuildingsService: the scene object first, then
 * the lists of objects that go with it. It relies on the PayZonePaid marks that InitPayZoneSystem
 * sets, so that system has to run earlier in the frame; otherwise a bought building would show a
 * paid zone again.
 */
#include "Client/Features/PayZoneModule/Systems/InitBuildingsSystem.h"

#include "Client/Utils/ExtensionsUi.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <stdexcept>

namespace Client {

void InitBuildingsSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_buildingsService) {
        throw std::logic_error("InitBuildingsSystem: no BuildingsService is bound");
    }
    _world = systems.GetWorld();
    _buildings = &_world->Filter<Building>().Inc<Client::Init>().End();
    _buildingPool = &_world->GetPool<Building>();
    _enablings = &_world->GetPool<ObjectsEnabling>();
    _paid = &_world->GetPool<PayZonePaid>();
    _gameObjects = &_world->GetPool<Gannet::GameObjectRef>();
}

void InitBuildingsSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int building : *_buildings) {
        engine::GameObject* object =
            _gameObjects->Has(building) ? _gameObjects->Get(building).instance : nullptr;
        const Gannet::GNTag& tag = _buildingPool->Get(building).gnTag;
        const bool known = _buildingsService->HasElement(tag);
        if (!known) {
            Gannet::GNDebug::LogError(object, "building: '{0}' is not a building; it stays hidden",
                                      engine::Excerpt(tag.Name()));
        }
        // An unknown tag is not asked about further and counts as not bought.
        const bool bought = known && _buildingsService->IsUnlock(tag);
        if (object) {
            object->SetActive(bought);
        }
        // Done even when the building has no scene object, and for an unknown tag too: its objects
        // to enable go off and its objects to disable go on.
        if (_enablings->Has(building)) {
            Enable(_enablings->Get(building), bought);
        }
    }
}

void InitBuildingsSystem::Enable(const ObjectsEnabling& objects, bool bought) const {
    for (engine::GameObject* object : objects.objectsToEnable) {
        // The paid mark matters only when switching on. With the building not bought, every listed
        // object goes off, paid zones included.
        if (object && !(bought && IsPaidZone(*object))) {
            object->SetActive(bought);
        }
    }
    Extensions::SetAllActive(objects.objectsToDisable, !bought);
}

bool InitBuildingsSystem::IsPaidZone(const engine::GameObject& object) const {
    int entity = 0;
    // The order matters: entity is meaningful only if GetEntity succeeds, and without that test an
    // object with no entity would be judged by entity 0.
    return Gannet::GNEntityMappingService::GetEntity(object, _world, entity) && _paid->Has(entity);
}

}  // namespace Client
