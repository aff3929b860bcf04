/*
 * Decides each frame what guidance shows in the level. Tick first completes the steps that can be
 * read from the world, then Look gathers a snapshot, ChooseGuidanceGoal picks one goal from it and
 * Place moves the arrow and the marker. The goal and the arrow's state end up in GuidanceService,
 * also while guidance is off or covered by a pop-up. Setup must run first, as it caches the
 * filters and pools the rest relies on.
 */
#include "Client/Features/GuidanceModule/Systems/GuidanceSystem.h"

#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/ScreenNotificationArrowModule/Components/ScreenNotificationArrowTarget.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNScreens.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/UI/IGNUIService.h"

#include <glm/geometric.hpp>

#include <stdexcept>

namespace Client {

namespace {

// The arrow lies just above the sand, so that it is never hidden in it.
constexpr float kGuidanceLift = 0.06f;

// The entity of a scene link, or -1 for none: guidance reads what it can and never fails the
// frame over a broken link.
int GuidedEntityOf(const engine::GameObject* object, const engine::ecs::World& world) {
    int entity = -1;
    return object && Gannet::GNEntityMappingService::GetEntity(*object, &world, entity) ? entity
                                                                                        : -1;
}

void ShowGuidancePart(engine::Transform& transform, bool shown) {
    if (transform.gameObject().activeSelf() != shown) {
        transform.gameObject().SetActive(shown);
    }
}

}  // namespace

void GuidanceSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) {
    if (!_guidance || !_items || !_buildings || !_workers) {
        throw std::logic_error(
            "GuidanceSystem: no GuidanceService, ItemService, BuildingsService or "
            "WorkersService is bound");
    }
    // Not part of the check above: without a UI service the pop-ups count as closed.
    _ui = container.Resolve<Gannet::IGNUIService>();
    _purchases = ZonePurchases(*_buildings, *_workers);
    _world = systems.GetWorld();
    _players = &_world->Filter<Player>().Inc<Gannet::TransformRef>().End();
    _payZones = &_world->Filter<PayZone>().Inc<Gannet::GameObjectRef>().End();
    _dirtyBeaches = &_world->Filter<Beach>().Inc<Dirty>().Inc<Gannet::GameObjectRef>().End();
    _restingBeaches = &_world->Filter<Beach>().Inc<Delay>().Exc<Dirty>().End();
    _counters = &_world->Filter<IssueZone>().End();
    _spawners = &_world->Filter<ObjectsSpawner>().End();
    _arrows = &_world->Filter<GuidanceArrow>().End();
    _screenArrowTargets =
        &_world->Filter<ScreenNotificationArrowTarget>().Inc<Gannet::TransformRef>().End();
    _cameras = &_world->Filter<CameraRef>().End();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
    _objects = &_world->GetPool<Gannet::GameObjectRef>();
    _guidanceArrows = &_world->GetPool<GuidanceArrow>();
    _cameraRefs = &_world->GetPool<CameraRef>();
    _zoneSettings = &_world->GetPool<PayZone>();
    _counterZones = &_world->GetPool<IssueZone>();
    _spawnOrders = &_world->GetPool<ObjectsSpawner>();
    _stacks = &_world->GetPool<Stack>();
}

void GuidanceSystem::Tick(engine::ecs::Systems& /*systems*/) {
    CompleteSteps();
    Look();
    const GuidanceGoal goal = ChooseGuidanceGoal(_sight);
    // Only the display depends on this; the goal is reported either way.
    const bool shown = _guidance->enabled() && goal.aim != GuidanceAim::None && !PopUpOpen() &&
                       !ScreenArrowShown();
    const std::optional<glm::vec3> player = PlayerPosition();
    bool arrowShown = false;
    for (const int entity : *_arrows) {
        GuidanceArrow& guidance = _guidanceArrows->Get(entity);
        Place(guidance, goal, shown, player);
        // Read back from the object because Place may have hidden the arrow near the goal.
        arrowShown = guidance.arrow->gameObject().activeSelf();
    }
    _guidance->Show(goal, arrowShown);
}

void GuidanceSystem::Destroy(engine::ecs::Systems& /*systems*/) {
    if (_guidance) {
        // The stored goal holds a raw object pointer, so it is dropped when the system goes.
        _guidance->Show({}, false);
    }
}

void GuidanceSystem::CompleteSteps() {
    // A payment flying onto a counter's cash stack: a visitor has been served there.
    if (!_guidance->IsDone(GuidanceStep::FirstService)) {
        for (const int spawner : *_spawners) {
            int target = -1;
            if (!_spawnOrders->Get(spawner).pickupTargetEntity.Unpack(_world, target)) {
                continue;
            }
            for (const int counter : *_counters) {
                // target is a resolved entity here, so the -1 of a counter without a link does not
                // match it.
                if (GuidedEntityOf(_counterZones->Get(counter).cashStack, *_world) == target) {
                    _guidance->Complete(GuidanceStep::FirstService);
                }
            }
        }
    }
    // A beach seen dirty that now rests has been cleaned.
    if (_dirtyBeaches->GetEntitiesCount() > 0) {
        _sawDirtyBeach = true;
    } else if (_sawDirtyBeach && _restingBeaches->GetEntitiesCount() > 0) {
        // Reached only when no beach is dirty: with two dirty ones, cleaning the first completes
        // nothing yet. The flag keeps a beach that was already resting at the start from counting.
        _guidance->Complete(GuidanceStep::FirstCleaning);
        _sawDirtyBeach = false;
    }
    // Any state other than Closed counts, and Complete ignores the repeats in later frames.
    if (_ui && _ui->GetScreenState(Gannet::Generated::GNScreens::PopUps__Upgrade_Player()) !=
                   Gannet::GNScreenState::Closed) {
        _guidance->Complete(GuidanceStep::UpgradePopUp);
    }
}

void GuidanceSystem::Look() {
    // Rebuilt from nothing each frame, so no pointer to an object seen earlier stays in the
    // snapshot.
    _sight.purchases.clear();
    _sight.dirtyBeaches.clear();
    _sight.fullCashStacks.clear();
    const Gannet::GNTag& cash = Gannet::Generated::GNTags::Items__Cash();
    _sight.cash = _items->HasItem(cash) ? _items->Get(cash) : 0;
    for (const int zone : *_payZones) {
        const engine::GameObject* object = _objects->Get(zone).instance;
        const PayZone& settings = _zoneSettings->Get(zone);
        // Shown and taking money: a zone waiting for an earlier purchase is not on offer yet.
        if (object && object->activeInHierarchy() && _purchases.Sells(settings.gnTag) &&
            !_purchases.IsUnlock(settings.gnTag) &&
            !_purchases.FirstUnknown(settings.lockedByPayZones) &&
            _purchases.AllUnlocked(settings.lockedByPayZones)) {
            _sight.purchases.push_back(
                {object->transform().position(), object, _purchases.Due(settings.gnTag)});
        }
    }
    for (const int beach : *_dirtyBeaches) {
        if (const engine::GameObject* object = _objects->Get(beach).instance) {
            _sight.dirtyBeaches.push_back({object->transform().position(), object, 0});
        }
    }
    for (const int counter : *_counters) {
        const engine::GameObject* tray = _counterZones->Get(counter).cashStack;
        const int owner = GuidedEntityOf(tray, *_world);
        // The order matters: a missing tray gives -1, so the tray is dereferenced only after that
        // has been ruled out.
        if (owner < 0 || !_stacks->Has(owner) || !tray->activeInHierarchy()) {
            continue;
        }
        const Stack& stack = _stacks->Get(owner);
        // A limit of 0 or below does not count as full; with a limit of 20, 19 items do not
        // qualify and 20 do.
        if (stack.maxObjStackCount > 0 &&
            Extensions::CountValue(stack.StacksContent) >= stack.maxObjStackCount) {
            _sight.fullCashStacks.push_back({tray->transform().position(), tray, 0});
        }
    }
}

// The first player with a transform is taken. Without one the arrow hides, while the marker can
// still show.
std::optional<glm::vec3> GuidanceSystem::PlayerPosition() const {
    for (const int player : *_players) {
        if (const engine::Transform* at = _transforms->Get(player).instance) {
            return at->position();
        }
    }
    return std::nullopt;
}

bool GuidanceSystem::PopUpOpen() const {
    using Screens = Gannet::Generated::GNScreens;
    return _ui &&
           (_ui->GetScreenState(Screens::PopUps__Upgrade_Player()) !=
                Gannet::GNScreenState::Closed ||
            _ui->GetScreenState(Screens::PopUps__Buy_Workers()) != Gannet::GNScreenState::Closed);
}

// As the screen-edge arrow decides: its first target, off the first camera's view.
bool GuidanceSystem::ScreenArrowShown() const {
    const engine::Camera* camera = nullptr;
    for (const int entity : *_cameras) {
        camera = _cameraRefs->Get(entity).instance;
        break;
    }
    for (const int target : *_screenArrowTargets) {
        const engine::Transform* at = _transforms->Get(target).instance;
        // With no camera or transform the screen arrow counts as not shown, so it does not hide
        // guidance.
        if (!camera || !at) {
            return false;
        }
        const glm::vec3 viewport = camera->WorldToViewportPoint(at->position());
        // The view spans 0 to 1 on both axes: an x of 1.2 is off screen, while 0.5 on both is its
        // middle. The return ends the loop, so later targets have no say.
        return viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
    }
    return false;
}

void GuidanceSystem::Place(GuidanceArrow& guidance, const GuidanceGoal& goal, bool shown,
                           const std::optional<glm::vec3>& player) {
    engine::Transform& marker = *guidance.marker;
    engine::Transform& arrow = *guidance.arrow;
    ShowGuidancePart(marker, shown);
    glm::vec3 way = player ? goal.place.position - *player : glm::vec3(0.0f);
    // Height is dropped so that distance is measured on the ground: with the player at the origin,
    // a goal at (3, 2, 4) gives (3, 0, 4) and a distance of 5.
    way.y = 0.0f;
    const float distance = glm::length(way);
    // This test also keeps the division below away from zero, as long as hideWithin is not
    // negative.
    ShowGuidancePart(arrow, shown && player && distance > guidance.hideWithin);
    if (!shown) {
        return;
    }
    // The goal's own height is ignored, so a raised object still gets its ring at ground level.
    marker.SetPosition({goal.place.position.x, kGuidanceLift, goal.place.position.z});
    engine::Tweens& tweens = engine::Runtime::Of(marker.gameObject().graph()).tweens;
    // One half of the pulse at a time: a new tween starts only once none is running, and the flag
    // picks the opposite end. At the defaults the scale goes to 1.15 in 0.6 s and back to 1 in
    // another 0.6 s.
    if (!tweens.IsTweening(marker)) {
        tweens.Scale(marker, guidance.swellNext ? guidance.pulseScale : 1.0f, guidance.pulseTime)
            .SetEase(engine::Ease::InOutSine);
        guidance.swellNext = !guidance.swellNext;
    }
    // Active here means the distance test above passed, so player holds a position.
    if (arrow.gameObject().activeSelf()) {
        const glm::vec3 direction = way / distance;
        // With direction (0.6, 0, 0.8), the default distance of 1.2 puts the arrow 0.72 from the
        // feet along x and 0.96 along z.
        const glm::vec3 feet = *player + direction * guidance.distance;
        arrow.SetPosition({feet.x, kGuidanceLift, feet.z});
        arrow.SetRotation(engine::LookRotation(direction));
    }
}

}  // namespace Client
