/*
 * Gives the enabled money labels the viewing direction of a camera. Tick builds one rotation per
 * camera and writes it to every enabled label, so with several cameras the last one visited that
 * has a transform wins.
 */
#include "Client/Features/MoneyIndicationModule/Systems/MoneyIndicationRotationSystem.h"

#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"

namespace Client {

void MoneyIndicationRotationSystem::Setup(engine::ecs::Systems& systems,
                                          Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _indications = &world.Filter<MoneyIndication>().Inc<MoneyIndicationEnabled>().End();
    _cameras = &world.Filter<CameraRef>().Inc<Gannet::TransformRef>().End();
    _indicationPool = &world.GetPool<MoneyIndication>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void MoneyIndicationRotationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int camera : *_cameras) {
        const engine::Transform* view = _transforms->Get(camera).instance;
        // A camera whose transform reference is null is skipped; if none has one, the labels keep
        // the rotation they had.
        if (!view) {
            continue;
        }
        const glm::quat facing = engine::LookRotation(view->forward());
        for (const int entity : *_indications) {
            _indicationPool->Get(entity).indicationObject->transform().SetRotation(facing);
        }
    }
}

}  // namespace Client
