#include "Client/Features/DestroyModule/Systems/DestroySystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <stdexcept>

namespace Client {

void DestroySystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_poolsService) {
        throw std::logic_error("DestroySystem: no pool service is bound");
    }
    _world = systems.GetWorld();
    _filter = &_world->Filter<Client::Destroy>().Inc<Spawned>().End();
    _destroys = &_world->GetPool<Client::Destroy>();
    _spawned = &_world->GetPool<Spawned>();
    _gameObjects = &_world->GetPool<Gannet::GameObjectRef>();
}

void DestroySystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int entity : *_filter) {
        if (!_gameObjects->Has(entity) || !_gameObjects->Get(entity).instance) {
            ThrowBrokenLink("DestroySystem", EntityLabel(*_world, entity), "has no scene object");
        }
        engine::GameObject& instance = *_gameObjects->Get(entity).instance;
        Client::Destroy& destroy = _destroys->Get(entity);
        destroy.DelayTimer -= instance.graph().time().deltaTime();
        if (!(destroy.DelayTimer > 0.0f)) {
            Remove(entity, instance);
        }
    }
}

void DestroySystem::Remove(int entity, engine::GameObject& instance) {
    // Its tweens and its children's stop where they are, without completing, so that no tween
    // moves the object while it waits in its pool or jumps to an end at its next life's start.
    engine::Tweens& tweens = engine::Runtime::Of(instance.graph()).tweens;
    tweens.Kill(instance);
    for (const engine::Transform* child : instance.transform().children()) {
        tweens.Kill(child->gameObject());
    }
    _spawned->Del(entity);
    if (!_poolsService->Despawn(&instance)) {
        // Not pooled content: it ends here, entity and all.
        instance.graph().Destroy(instance);
        _world->DelEntity(entity);
    }
}

}  // namespace Client
