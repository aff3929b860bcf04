/*
 * Turns strolling time into throw requests: Tick keeps one timer per visitor in its
 * TrashDropSettings, so a stroll that breaks off starts again from zero.
 */
#include "Client/Features/TrashModule/Systems/MarkTrashDropSystem.h"

#include "Engine/Ecs/World.h"

namespace Client {

void MarkTrashDropSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _litterers = &world.Filter<TrashDropSettings>().End();
    _settings = &world.GetPool<TrashDropSettings>();
    _walks = &world.GetPool<Walk>();
    _drops = &world.GetPool<TrashDrop>();
}

void MarkTrashDropSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int visitor : *_litterers) {
        TrashDropSettings& settings = _settings->Get(visitor);
        if (!_walks->Has(visitor)) {
            settings.timer = 0.0f;
        } else if (settings.timer <= settings.throwTime) {
            // The comparison sees the time of earlier frames only. With throwTime 1 and frames of
            // 0.5 the timer reads 0.5, 1.0, 1.5, and the fourth frame makes the request.
            settings.timer += frameTime;
        } else {
            settings.timer = 0.0f;
            // Replaces a request made elsewhere this frame.
            TrashDrop& drop = _drops->Has(visitor) ? _drops->Get(visitor) : _drops->Add(visitor);
            drop.canBePickedUpByBot = false;
        }
    }
}

}  // namespace Client
