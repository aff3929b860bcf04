/*
 * Turns standing in a pay zone into a series of growing payments. Tick passes over zones that are
 * locked, empty or already bought; PayOnce then picks a cost entry and a payer, and has
 * ThrowBundle launch the bundle before any money moves. The zone's step sets the size of the
 * payment, and the DropCooldownTimer added afterwards keeps the zone out of the filter until it is
 * removed, which spaces the payments.
 */
#include "Client/Features/PayZoneModule/Systems/PayZoneSystem.h"

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Objects/ItemCount.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Client {

namespace {

// How high a bundle arcs on its way into the zone.
constexpr float kBundleJumpHeight = 3.0f;

}  // namespace

int PayZoneSystem::StepAmount(int step) {
    // Step 4, for example, gives 4 / 3 + 1 = 2 and so 25.
    const float base = std::pow(5.0f, static_cast<float>(step / 3 + 1));
    // Compared while still a float, because converting a float too large for an int is undefined.
    if (base >= static_cast<float>(kMaxItemCount)) {
        return kMaxItemCount;
    }
    // The lower bound matters only for negative steps: -6 gives 5 to the power -1, which is 0.2
    // and would be cut to 0.
    return std::max(1, static_cast<int>(base));
}

void PayZoneSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_itemService || !_poolsService || !_buildingsService || !_workersService) {
        throw std::logic_error(
            "PayZoneSystem: no ItemService, pool service, BuildingsService or WorkersService is "
            "bound");
    }
    _purchases = ZonePurchases(*_buildingsService, *_workersService);
    _world = systems.GetWorld();
    // A cooling zone is passed over entirely, its marking and step included. A player who leaves
    // and comes back within the cool-down therefore goes on from the same step.
    _zones = &_world->Filter<PayZone>().Exc<DropCooldownTimer>().End();
    _payZones = &_world->GetPool<PayZone>();
    _graphics = &_world->GetPool<PayZoneGraphic>();
    _canInteract = &_world->GetPool<CanInteract>();
    _cooldowns = &_world->GetPool<DropCooldownTimer>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void PayZoneSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int zone : *_zones) {
        PayZone& settings = _payZones->Get(zone);
        const bool locked = !_purchases.AllUnlocked(settings.lockedByPayZones);
        if (_graphics->Has(zone) && _graphics->Get(zone).graphicTransform) {
            _graphics->Get(zone).graphicTransform->gameObject().SetActive(!locked);
        }
        if (locked) {
            continue;
        }
        if (!_canInteract->Has(zone)) {
            settings.step = 0;
            continue;
        }
        // A completed purchase is tested first, so it takes no further money. When PayOnce fails
        // no cool-down is set, and the zone tries again on the next tick.
        if (_purchases.IsUnlock(settings.gnTag) || !PayOnce(zone)) {
            continue;
        }
        // With a dropCooldown of 0.4 the zone cools down for 0.2 seconds while a bundle flies for
        // 0.4, so a second bundle sets off while the first is still in the air.
        _cooldowns->Add(zone).Timer = _payZones->Get(zone).dropCooldown * 0.5f;
    }
}

bool PayZoneSystem::PayOnce(int zone) {
    const Gannet::GNTag& tag = _payZones->Get(zone).gnTag;
    // The lambda's parameter is auto because the two services are different types.
    const std::vector<Cost>& costs = _purchases.With(
        tag, [&tag](auto& service) -> const std::vector<Cost>& { return service.GetCost(tag); });
    for (const Cost& cost : costs) {
        const Gannet::GNTag& item = cost.CostTag();
        if (!_itemService->HasItem(item)) {
            continue;
        }
        for (const engine::ecs::PackedEntity handle :
             _canInteract->Get(zone).InteractingPackedEntity) {
            int payer = 0;
            // ThrowBundle comes last because it spawns a bundle: a handle that no longer unpacks,
            // or an empty wallet, must rule the payer out before that.
            if (!handle.Unpack(_world, payer) || _itemService->Get(item) < 1 ||
                !ThrowBundle(zone, item, payer)) {
                continue;
            }
            PayZone& settings = _payZones->Get(zone);
            const int due = _purchases.With(
                tag, [&](auto& service) { return service.GetCostCount(tag, item); });
            // At step 3 the amount is 25, but with 12 in the wallet and 40 due it becomes 12. The
            // inner max keeps the upper bound from falling below 0, since std::clamp requires
            // bounds in order.
            const int amount = std::clamp(StepAmount(settings.step), 0,
                                          std::max(0, std::min(_itemService->Get(item), due)));
            ++settings.step;
            // The wallet and the step are settled before Pay, so whatever reacts to the payment
            // finds them up to date.
            _itemService->Remove(item, amount);
            _purchases.With(tag, [&](auto& service) { service.Pay(tag, item, amount); });
            // One payer is enough: with two entities admitted, the zone still takes a single
            // payment per cool-down.
            return true;
        }
    }
    return false;
}

bool PayZoneSystem::ThrowBundle(int zone, const Gannet::GNTag& item, int payer) {
    engine::Transform* from = _transforms->Has(payer) ? _transforms->Get(payer).instance : nullptr;
    engine::Transform* into = _transforms->Has(zone) ? _transforms->Get(zone).instance : nullptr;
    // Both ends are checked before spawning, so a failure here leaves no stray bundle behind.
    if (!from || !into) {
        return false;
    }
    const int bundle =
        SpawnContent(*_poolsService, *_world, _itemService->GetPrefab(item), from->position());
    // A negative entity means nothing was spawned. PayOnce then takes no money and tries the next
    // admitted entity.
    if (bundle < 0 || !_transforms->Has(bundle) || !_transforms->Get(bundle).instance) {
        return false;
    }
    auto& notPickable = _world->GetPool<NotPickable>();
    if (!notPickable.Has(bundle)) {
        notPickable.Add(bundle);
    }
    engine::Transform& flying = *_transforms->Get(bundle).instance;
    // Parented before the tweens start, because their local targets, position zero and no
    // rotation, are measured from the zone.
    flying.SetParent(into, true);
    // A negative dropCooldown counts as 0 for the flight.
    const float seconds = std::max(0.0f, _payZones->Get(zone).dropCooldown);
    engine::Tweens& tweens = engine::Runtime::Of(flying.gameObject().graph()).tweens;
    tweens.LocalJump(flying, glm::vec3(0.0f), kBundleJumpHeight, 1, seconds);
    engine::ecs::World* world = _world;
    // The callback keeps a packed handle, not the bare index: if the bundle's entity is gone by
    // then, Unpack fails and no Destroy is put on whatever might have taken its place.
    const engine::ecs::PackedEntity handle = _world->PackEntity(bundle);
    // glm's quaternion constructor takes w first, so this is the identity: the bundle turns to
    // line up with the zone as it flies. The delay set at the start equals the flight time.
    tweens.LocalRotate(flying, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), seconds)
        .OnStart([world, handle, seconds] {
            // Back to its pool once it has landed.
            int entity = 0;
            auto& destroys = world->GetPool<Client::Destroy>();
            if (handle.Unpack(world, entity) && !destroys.Has(entity)) {
                destroys.Add(entity).DelayTimer = seconds;
            }
        });
    return true;
}

}  // namespace Client
