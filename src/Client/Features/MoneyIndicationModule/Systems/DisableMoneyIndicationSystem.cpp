/*
 * Counts each enabled money label's timer down by the frame's delta time and, on the first tick
 * that finds it at or below zero, resets the label and removes its enabled mark.
 */
#include "Client/Features/MoneyIndicationModule/Systems/DisableMoneyIndicationSystem.h"

#include "Client/Utils/ExtensionsUi.h"
#include "Engine/Ecs/World.h"

namespace Client {

void DisableMoneyIndicationSystem::Setup(engine::ecs::Systems& systems,
                                         Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _indications = &world.Filter<MoneyIndication>().Inc<MoneyIndicationEnabled>().End();
    _indicationPool = &world.GetPool<MoneyIndication>();
    _enabled = &world.GetPool<MoneyIndicationEnabled>();
}

void DisableMoneyIndicationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int entity : *_indications) {
        MoneyIndication& indication = _indicationPool->Get(entity);
        // The test comes before the subtraction: a timer of 0.01 in a 0.02 s frame drops to -0.01
        // now, and the label is reset on the next tick.
        if (indication.timer > 0.0f) {
            indication.timer -= frameTime;
        } else {
            Extensions::ResetMoneyIndication(indication);
            _enabled->Del(entity);
        }
    }
}

}  // namespace Client
