#include "Client/Features/PayZoneModule/Systems/UnlockBuildingsSystem.h"

#include "Client/Utils/ExtensionsUi.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/World.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <stdexcept>

namespace Client {

namespace {

// The building grows from a fifth of its size.
constexpr float kPopStart = 0.2f;
constexpr float kPopSeconds = 0.35f;

// The navigation mesh carves an obstacle as it is when the mesh is rebuilt: a building carves
// once it has grown to its size, not at a fifth of it, so that paths go round all of it.
void SetCarving(engine::GameObject& object, bool carving) {
    if (auto* obstacle = object.GetComponent<engine::NavMeshObstacle>()) {
        obstacle->SetEnabled(carving);
    }
}

void PopUp(engine::GameObject& object) {
    engine::Transform& transform = object.transform();
    engine::Tweens& tweens = engine::Runtime::Of(object.graph()).tweens;
    if (tweens.IsTweening(transform)) {
        return;
    }
    const glm::vec3 size = transform.localScale();
    transform.SetLocalScale(size * kPopStart);
    SetCarving(object, false);
    tweens.Scale(transform, size, kPopSeconds).SetEase(engine::Ease::OutBack).OnComplete([&object] {
        SetCarving(object, true);
    });
}

}  // namespace

void UnlockBuildingsSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    if (!_buildingsService) {
        throw std::logic_error("UnlockBuildingsSystem: no BuildingsService is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _buildings = &world.Filter<Building>().End();
    _paidZones = PayZoneHiding(world);
    _buildingPool = &world.GetPool<Building>();
    _enablings = &world.GetPool<ObjectsEnabling>();
    _gameObjects = &world.GetPool<Gannet::GameObjectRef>();
    _handler = _buildingsService->OnPurchasedItemPay().Add(
        [this](const Gannet::GNTag& tag) { UnlockBuilding(tag); });
}

void UnlockBuildingsSystem::Destroy(engine::ecs::Systems& /*systems*/) {
    // Nothing to withdraw when Setup stopped early.
    if (_buildingsService && _handler != 0) {
        _buildingsService->OnPurchasedItemPay().Remove(_handler);
    }
}

void UnlockBuildingsSystem::UnlockBuilding(const Gannet::GNTag& tag) {
    if (!_buildingsService->IsUnlock(tag)) {
        return;
    }
    for (const int building : *_buildings) {
        if (!(_buildingPool->Get(building).gnTag == tag) || !_gameObjects->Has(building)) {
            continue;
        }
        if (engine::GameObject* object = _gameObjects->Get(building).instance) {
            if (!object->activeSelf()) {
                object->SetActive(true);
                PopUp(*object);
            }
        }
        if (_enablings->Has(building)) {
            Extensions::SetAllActive(_enablings->Get(building).objectsToEnable, true);
            Extensions::SetAllActive(_enablings->Get(building).objectsToDisable, false);
        }
    }
    _paidZones.HideZonesOf(tag);
}

}  // namespace Client
