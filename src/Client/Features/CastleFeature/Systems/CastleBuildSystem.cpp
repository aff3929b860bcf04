/*
 * Runs each castle build from a countdown kept on the visitor. Tick picks the visitors that have
 * BuildingCastle and no MoveTarget and passes them to Work, which either takes one frame off
 * buildTime or ends the build. Cry turns the tears on when the castle loses Spawned and off at the
 * end. CastleSelectionSystem raised castleCount for this build and the end of Work lowers it
 * again, so a build removed any other way would keep its share of the limit.
 */
#include "Client/Features/CastleFeature/Systems/CastleBuildSystem.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kCastleBuild = "CastleBuildSystem";
// A builder whose castle is broken stands crying this much longer.
constexpr float kCryingTime = 2.0f;
}  // namespace

void CastleBuildSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_settings) {
        throw std::logic_error("CastleBuildSystem: no GameSettingsService is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _rules = CastleRules(world, kCastleBuild);
    _beachFilter = &world.Filter<Beach>().End();
    _beaches = &world.GetPool<Beach>();
    _dirty = &world.GetPool<Dirty>();
    _targets = &world.GetPool<MoveTarget>();
    _building = &world.GetPool<BuildingCastle>();
    _spawned = &world.GetPool<Spawned>();
    _waits = &world.GetPool<Wait>();
    _animators = &world.GetPool<AnimatorRef>();
    _textRequests = &world.GetPool<RequestTextNotification>();
    _emojiRequests = &world.GetPool<RequestEmojiNotification>();
}

void CastleBuildSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beach : *_beachFilter) {
        const Beach& settings = _beaches->Get(beach);
        CastleContainer& container = _rules.ContainerOf(beach, settings);
        for (const engine::ecs::PackedEntity handle : settings.EnteredEntities) {
            const int visitor = _rules.Alive(beach, handle, "visitor");
            if (!_targets->Has(visitor) && _building->Has(visitor)) {
                Work(visitor, _dirty->Has(beach), container);
            }
        }
    }
}

void CastleBuildSystem::Work(int visitor, bool beachDirty, CastleContainer& container) {
    BuildingCastle& build = _building->Get(visitor);
    const int castle = _rules.Alive(visitor, build.PackedCastleEntity, "castle");
    // A castle that has lost Spawned counts as broken. isCastleBroken lets this run once per
    // build, or each frame would add another 2 seconds; with 3 seconds left the builder stays for
    // 5.
    if (!build.isCastleBroken && !_spawned->Has(castle)) {
        Cry(visitor, true, _settings->Random().Range(0, 2));
        build.isCastleBroken = true;
        build.buildTime += kCryingTime;
    }
    // A dirty beach ends the build whatever time is left. The frame that takes buildTime to zero
    // or below still returns, so a build that runs out ends on the next one.
    if (!beachDirty && build.buildTime > 0.0f) {
        // Stretched once, from the full build time: buildTime shrinks from here on, and stretching
        // again would keep changing the speed.
        if (!build.isSetup) {
            _rules.Stretch(castle, build.buildTime);
            build.isSetup = true;
        }
        build.buildTime -= time().deltaTime();
        return;
    }
    _rules.Unstretch(castle);
    container.castleCount -= 1;
    _building->Del(visitor);
    _waits->Del(visitor);
    Cry(visitor, false, 0);
}

void CastleBuildSystem::Cry(int visitor, bool crying, int type) {
    if (crying) {
        if (_textRequests->Has(visitor)) {
            _textRequests->Del(visitor);
        }
        RequestEmojiNotification& face = _emojiRequests->Has(visitor)
                                             ? _emojiRequests->Get(visitor)
                                             : _emojiRequests->Add(visitor);
        // The same draw picks the face and CryType_int, so the two go together.
        face.cryEmoji = type == 0;
    } else if (_emojiRequests->Has(visitor)) {
        _emojiRequests->Del(visitor);
    }
    if (!_animators->Has(visitor)) {
        return;
    }
    engine::Animator& animator = *_animators->Get(visitor).instance;
    if (crying) {
        animator.SetInteger(AnimatorHashStrings::CryType_int, type);
    }
    animator.SetBool(AnimatorHashStrings::Cry_b, crying);
}

}  // namespace Client
