/*
 * Lets characters in a dirty beach's zone flatten hills and break castles with their tools, and
 * ends the dirty phase once enough hills are counted. Control runs from the beach to the
 * characters in its CanInteract list, from each one's ToolsParent to the tool entity, and on to
 * the tool's contact body, whose GNTrigger3D_Enter lists what was touched. While the beach is
 * Dirty, occupancyPercent serves as the count of cleaned hills.
 */
#include "Client/Features/BeachModule/Systems/BeachCleaningSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BeachModule/HillHeight.h"
#include "Client/Features/CastleFeature/BreakCastle.h"
#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kBeachCleaning = "BeachCleaningSystem";
}  // namespace

void BeachCleaningSystem::Setup(engine::ecs::Systems& systems,
                                Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("BeachCleaningSystem: no GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    // Leaving out beaches with a Delay skips those at rest, and also means that Tick can add a
    // Delay without first checking for one.
    _dirtyBeaches = &_world->Filter<Beach>().Inc<Dirty>().Exc<Delay>().End();
    _beaches = &_world->GetPool<Beach>();
    _canInteract = &_world->GetPool<CanInteract>();
    _toolsParents = &_world->GetPool<ToolsParent>();
    _tools = &_world->GetPool<SandCleaningTool>();
    _enters = &_world->GetPool<Gannet::GNTrigger3D_Enter>();
    _hills = &_world->GetPool<Hill>();
    _changes = &_world->GetPool<ChangeHillHeight>();
    _cleaned = &_world->GetPool<HasBeenCleaned>();
    _castles = &_world->GetPool<Castle>();
    _breaking = &_world->GetPool<DestroyCastle>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _dirty = &_world->GetPool<Dirty>();
    _delays = &_world->GetPool<Delay>();
}

void BeachCleaningSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beachEntity : *_dirtyBeaches) {
        Beach& beach = _beaches->Get(beachEntity);
        if (_canInteract->Has(beachEntity)) {
            for (const engine::ecs::PackedEntity handle :
                 _canInteract->Get(beachEntity).InteractingPackedEntity) {
                const int owner = RequireAlive(kBeachCleaning, *_world, beachEntity, handle,
                                               "character in its zone");
                if (_toolsParents->Has(owner)) {
                    CleanWithTool(beach, owner);
                }
            }
        }
        // Counted as a float, so a beach without hills is clean at once.
        if (static_cast<float>(beach.PackedHillEntities.size()) <= beach.occupancyPercent) {
            // With 8 hills this is reached when the count gets to 8. occupancyPercent returns to 0
            // because, once Dirty is gone, it stands for the visitors' share again and must start
            // level with walkCount.
            beach.EnteredEntities.clear();
            beach.occupancyPercent = 0.0f;
            beach.walkCount = 0;
            _dirty->Del(beachEntity);
            SoundService::PlayOn(_sounds, Sound::BeachClean);
            BalanceService::CountOn(_balance, BalanceService::Count::BeachCleaned);
            _delays->Add(beachEntity).time = _settings->BeachSettings().Delay();
        }
    }
}

void BeachCleaningSystem::CleanWithTool(Beach& beach, int owner) {
    const int tool = RequireLinkedEntity(kBeachCleaning, *_world, owner,
                                         _toolsParents->Get(owner).cleaningTool, "cleaning tool");
    // A linked entity without SandCleaningTool gives a null object here, so the call below reports
    // it in the same way as a tool whose contact body is not set.
    const engine::GameObject* bodyObject =
        _tools->Has(tool) ? _tools->Get(tool).toolEntity : nullptr;
    const int body =
        RequireLinkedEntity(kBeachCleaning, *_world, tool, bodyObject, "tool contact body");
    if (!_enters->Has(body)) {
        return;
    }
    const BeachSettings& settings = _settings->BeachSettings();
    for (const engine::ecs::PackedEntity handle : _enters->Get(body).Other) {
        int touched = 0;
        // Freed since the step that saw the touch (an item picked up in that step): gone.
        if (!handle.Unpack(_world, touched)) {
            continue;
        }
        if (_hills->Has(touched)) {
            // The mark lets a hill count once. Without it, another contact would restart the
            // easing and raise the count again, ending the dirty phase with hills still untouched.
            if (!_cleaned->Has(touched)) {
                ChangeHillHeightTo(*_changes, touched,
                                   RequireTransform(kBeachCleaning, *_transforms, touched),
                                   settings.MinScale(), settings.DespawnTime());
                _cleaned->Add(touched);
                // The hill counts as soon as it is touched, not when its easing ends, so the beach
                // can turn clean while the last hill is still sinking.
                beach.occupancyPercent += 1.0f;
            }
        } else if (_castles->Has(touched)) {
            // Castles do not add to the count, so the beach can become clean with some still
            // standing.
            BreakCastle(*_breaking, touched, settings.DespawnTime());
        }
    }
}

}  // namespace Client
