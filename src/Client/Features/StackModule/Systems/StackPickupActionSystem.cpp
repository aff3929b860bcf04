/*
 * Turns the contact between a free item and a carrier into a claim, which StackPickupSystem later
 * accepts or refuses. Each tick reads the pickup radius once, applies it to the free items'
 * spheres, then claims those that have a live carrier. The filter drops an item once it holds a
 * PickupAction, so one claim stands at a time.
 */
#include "Client/Features/StackModule/Systems/StackPickupActionSystem.h"

#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/StackModule/Components/PickupIgnoreTimer.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/Generated/GNTags.h"

#include <cmath>
#include <stdexcept>

namespace Client {

void StackPickupActionSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    if (!_parameters) {
        throw std::logic_error("StackPickupActionSystem: no PlayerParametersService is bound");
    }
    _world = systems.GetWorld();
    // The excluded components cover the later stages of a pickup, from claimed through accepted to
    // resting, as well as items barred from pickup for now.
    _items = &_world->Filter<Pickup>()
                  .Inc<Gannet::TransformRef>()
                  .Inc<Spawned>()
                  .Exc<PickupAction>()
                  .Exc<PickupIgnoreTimer>()
                  .Exc<InStack>()
                  .Exc<WasPickup>()
                  .Exc<NotPickable>()
                  .End();
    _pickups = &_world->GetPool<Pickup>();
    _actions = &_world->GetPool<PickupAction>();
    _spheres = &_world->GetPool<SphereColliderRef>();
    _canInteract = &_world->GetPool<CanInteract>();
}

void StackPickupActionSystem::Tick(engine::ecs::Systems& /*systems*/) {
    // Without the upgrade, or with a radius no sphere can take (a bad remote value), the spheres
    // keep theirs rather than failing every step, which would end the group before the contacts
    // are cleared.
    const Gannet::GNTag& upgrade = Gannet::Generated::GNTags::PlayerParameters__PickupRadius();
    // -1 stands for a missing upgrade and fails the range test below; a radius of 0 passes it and
    // is applied.
    const float radius =
        _parameters->HasElement(upgrade) ? _parameters->GetCurrentUpgradeValue(upgrade) : -1.0f;
    const bool resize = std::isfinite(radius) && radius >= 0.0f;
    for (const int item : *_items) {
        // Done before the contact test, so items that no carrier has reached yet get the new
        // radius too.
        if (resize && _spheres->Has(item) && _spheres->Get(item).instance) {
            _spheres->Get(item).instance->SetRadius(radius);
        }
        if (!_canInteract->Has(item)) {
            continue;
        }
        engine::ecs::PackedEntity carrier;
        // With no live carrier in the set, the item stays unclaimed and is looked at again next
        // tick.
        if (!FirstAlive(_canInteract->Get(item).InteractingPackedEntity, *_world, carrier)) {
            continue;
        }
        _actions->Add(item) = ClaimFor(_pickups->Get(item), carrier);
    }
}

}  // namespace Client
