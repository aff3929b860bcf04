/*
 * Reads the entity world and the game's services into the plain lists that ChooseGoal works on.
 * Connect looks up services, tags and filters once; it must have returned true before Look runs,
 * since the pointers are used unchecked from then on. Look takes the cash first, because the
 * pop-up offers depend on it, then fills in the hands, zones, counters, beach and loose items.
 * Each list is cleared and filled again in every call, so no place from an earlier frame lingers.
 */
#include "Client/Autopilot/AutopilotEyes.h"

#include "Client/Autopilot/AutopilotPopUps.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/ZonePurchases.h"
#include "Client/Features/PickupModule/Components/PickupZone.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Client/Features/SendEventZoneModule/Components/SendEventZone.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/WorkersService.h"
#include "Client/Utils/Extensions.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Tags/GNTagMatching.h"
#include "Gannet/Tags/IGNTagsService.h"
#include "Gannet/Tags/TagRef.h"

#include <glm/geometric.hpp>

namespace Client {

namespace {

// A worker this near a counter's serving spot serves there.
constexpr float kAtTheSpot = 1.0f;
// How far inside the sand from a hill the player stands to rake it.
constexpr float kRakeInwards = 0.6f;

// Sums over the columns, as a stack is stored as several piles side by side; an empty stack gives
// 0.
int ItemsIn(const Stack& stack) {
    int count = 0;
    for (const std::vector<StackContent>& column : stack.StacksContent) {
        count += static_cast<int>(column.size());
    }
    return count;
}

// The transform of a shown object; null for one hidden or gone.
const engine::Transform* Shown(const engine::Transform* at) {
    return at && at->gameObject().activeInHierarchy() ? at : nullptr;
}

}  // namespace

bool AutopilotEyes::Connect(Gannet::IGNContainer& container) {
    // Set as the very last step below, so a non-null world means that everything else was found
    // too. An attempt that fails halfway is simply made again in full at the next call.
    if (world_) {
        return true;
    }
    auto* worlds = container.Resolve<Gannet::IGNWorldsService>();
    auto* tags = container.Resolve<Gannet::IGNTagsService>();
    if (!worlds || !tags) {
        return false;
    }
    items_ = container.Resolve<ItemService>();
    buildings_ = container.Resolve<BuildingsService>();
    workers_ = container.Resolve<WorkersService>();
    parameters_ = container.Resolve<PlayerParametersService>();
    cash_ = tags->GetGNTagByName("Items/Cash");
    trash_ = tags->GetGNTagByName("Items/Trash");
    lounger_ = tags->GetGNTagByName("Items/Lounger");
    // One missing service or tag keeps the whole connection off. This is what lets the other
    // methods dereference these pointers without a check of their own.
    if (!items_ || !buildings_ || !workers_ || !parameters_ || !cash_ || !trash_ || !lounger_) {
        return false;
    }
    engine::ecs::World& world = worlds->Default();
    // The filters are kept by address and walked every frame instead of being asked for again, so
    // they must live as long as this object uses them. The Inc parts matter to the loops: a pool's
    // Get is called without Has only for components the filter requires.
    players_ = &world.Filter<Player>().Inc<Gannet::TransformRef>().End();
    stacks_ = &world.Filter<Stack>().End();
    payZones_ = &world.Filter<PayZone>().Inc<Gannet::GameObjectRef>().End();
    upgradeZones_ = &world.Filter<UpgradePlayerZone>().Inc<Gannet::TransformRef>().End();
    hiringZones_ = &world.Filter<BuyWorkersZone>().Inc<Gannet::TransformRef>().End();
    pickupZones_ = &world.Filter<PickupZone>().Inc<Stack>().Inc<Gannet::TransformRef>().End();
    dropZones_ = &world.Filter<DropZone>().Inc<Gannet::TransformRef>().End();
    // Each excluded mark takes an item off the list as soon as the item carries it, so the
    // autopilot does not walk to something already on its way into a stack or about to go. Castles
    // and sea items below are narrowed in the same manner.
    looseItems_ = &world.Filter<Pickup>()
                       .Inc<Spawned>()
                       .Inc<Gannet::TagRef>()
                       .Inc<Gannet::TransformRef>()
                       .Exc<PickupAction>()
                       .Exc<InStack>()
                       .Exc<WasPickup>()
                       .Exc<NotPickable>()
                       .Exc<Destroy>()
                       .End();
    counters_ = &world.Filter<IssueZone>().End();
    workersAbout_ = &world.Filter<Worker>().Inc<Gannet::TransformRef>().End();
    dirtyBeaches_ = &world.Filter<Beach>().Inc<Dirty>().Inc<Gannet::TransformRef>().End();
    castles_ = &world.Filter<Castle>()
                    .Inc<Spawned>()
                    .Inc<Gannet::TransformRef>()
                    .Exc<DestroyCastle>()
                    .Exc<Destroy>()
                    .End();
    seaItems_ = &world.Filter<ThrowAway>()
                     .Inc<Spawned>()
                     .Inc<Gannet::TransformRef>()
                     .Exc<ThrowAwayAction>()
                     .Exc<WasThrown>()
                     .Exc<ThrowAwayMove>()
                     .Exc<Destroy>()
                     .End();
    world_ = &world;
    return true;
}

// Trash is tested first, so an entity with both tags counts as trash. One with no tags, or with
// other tags only, is Nothing: Look leaves it out of the loose items, and in the hands it sets a
// flag that no drop zone entry matches.
CarriedItem AutopilotEyes::ItemOf(int entity) const {
    auto& tags = world_->GetPool<Gannet::TagRef>();
    if (!tags.Has(entity)) {
        return CarriedItem::Nothing;
    }
    if (Gannet::HasTag(&tags.Get(entity).tags, trash_)) {
        return CarriedItem::Trash;
    }
    return Gannet::HasTag(&tags.Get(entity).tags, lounger_) ? CarriedItem::Lounger
                                                            : CarriedItem::Nothing;
}

void AutopilotEyes::Look(AutopilotSight& sight, const AutopilotPopUps& popUps) const {
    auto& transforms = world_->GetPool<Gannet::TransformRef>();
    sight.cash = items_->Get(*cash_);
    // If no player has a transform, the position of the previous frame stays in place.
    for (const int player : *players_) {
        if (const engine::Transform* at = transforms.Get(player).instance) {
            sight.player = at->position();
        }
    }
    LookAtHands(sight);
    LookAtZones(sight, popUps);
    LookAtCounters(sight);
    LookAtBeach(sight);
    sight.looseItems.clear();
    for (const int item : *looseItems_) {
        const CarriedItem kind = ItemOf(item);
        // An item of another kind is skipped, since no drop zone entry would ever take it off the
        // hands again. The count of 1 is not used in the choice, which goes by distance alone.
        if (const engine::Transform* at = transforms.Get(item).instance;
            at && kind != CarriedItem::Nothing) {
            sight.looseItems.push_back({at->position(), 1, kind});
        }
    }
}

void AutopilotEyes::LookAtHands(AutopilotSight& sight) const {
    auto& stacks = world_->GetPool<Stack>();
    // Carried and holding start from nothing, while the capacity is left as it was until a
    // player's stack is found.
    sight.carried = 0;
    sight.holding = 0;
    for (const int entity : *stacks_) {
        const Stack& stack = stacks.Get(entity);
        if (!stack.isPlayerStack) {
            continue;
        }
        sight.carried = ItemsIn(stack);
        sight.capacity = StackCapacity(stack, *parameters_);
        for (const std::vector<StackContent>& column : stack.StacksContent) {
            for (const StackContent& entry : column) {
                int item = 0;
                // An entry whose entity is gone does not unpack. It adds no flag, though it is
                // still part of the carried count above.
                if (entry.StackObject.Unpack(world_, item)) {
                    sight.holding |= HeldFlag(ItemOf(item));
                }
            }
        }
    }
}

void AutopilotEyes::LookAtZones(AutopilotSight& sight, const AutopilotPopUps& popUps) const {
    auto& transforms = world_->GetPool<Gannet::TransformRef>();
    auto& stacks = world_->GetPool<Stack>();
    sight.payZones.clear();
    const ZonePurchases purchases(*buildings_, *workers_);
    auto& zones = world_->GetPool<PayZone>();
    auto& objects = world_->GetPool<Gannet::GameObjectRef>();
    for (const int zone : *payZones_) {
        const engine::GameObject* object = objects.Get(zone).instance;
        // FirstUnknown is asked before AllUnlocked, so the locks are tested only when each of them
        // is known. The place carries what is still due, not the full price, so a zone partly paid
        // for competes with the smaller sum.
        const PayZone& settings = zones.Get(zone);
        // Shown, with a price on it: a zone waiting for an earlier purchase shows none.
        if (object && object->activeInHierarchy() && purchases.Sells(settings.gnTag) &&
            !purchases.FirstUnknown(settings.lockedByPayZones) &&
            purchases.AllUnlocked(settings.lockedByPayZones)) {
            sight.payZones.push_back(
                {object->transform().position(), purchases.Due(settings.gnTag)});
        }
    }
    sight.popUpZones.clear();
    // All zones of one filter share the same offer, worked out once per call. With an offer of
    // 100, each upgrade zone gets the count 100 and the nearest is chosen. An offer of 0 is still
    // listed, and ChooseGoal passes over it.
    const auto addPopUpZones = [&](engine::ecs::Filter& filter, int offer) {
        for (const int zone : filter) {
            if (const engine::Transform* at = Shown(transforms.Get(zone).instance)) {
                sight.popUpZones.push_back({at->position(), offer});
            }
        }
    };
    addPopUpZones(*upgradeZones_, popUps.UpgradeOffer(sight.cash));
    addPopUpZones(*hiringZones_, popUps.HiringOffer(sight.cash));
    sight.pickupZones.clear();
    // Empty piles are listed too, with a count of 0; ChooseGoal skips them.
    for (const int zone : *pickupZones_) {
        if (const engine::Transform* at = Shown(transforms.Get(zone).instance)) {
            sight.pickupZones.push_back({at->position(), ItemsIn(stacks.Get(zone))});
        }
    }
    sight.dropZones.clear();
    auto& drops = world_->GetPool<DropZone>();
    for (const int zone : *dropZones_) {
        const engine::Transform* at = Shown(transforms.Get(zone).instance);
        // A zone that takes both kinds gives two entries at the same position, because a SeenPlace
        // names a single item. Their count stays 0, as the choice looks only at the item and the
        // distance.
        const std::vector<Gannet::GNTag>& takes = drops.Get(zone).dropItemTags;
        if (at && Gannet::HasTag(&takes, trash_)) {
            sight.dropZones.push_back({at->position(), 0, CarriedItem::Trash});
        }
        if (at && Gannet::HasTag(&takes, lounger_)) {
            sight.dropZones.push_back({at->position(), 0, CarriedItem::Lounger});
        }
    }
}

void AutopilotEyes::LookAtCounters(AutopilotSight& sight) const {
    auto& transforms = world_->GetPool<Gannet::TransformRef>();
    auto& counters = world_->GetPool<IssueZone>();
    auto& queues = world_->GetPool<GettingZone>();
    sight.servingSpots.clear();
    for (const int counter : *counters_) {
        const IssueZone& zone = counters.Get(counter);
        int line = 0;
        // The order of these tests matters: the objects are checked for null before use, and
        // GetEntity has to fill in the queue's entity before the pool can be asked about it. A
        // counter that fails any of them is left out for this frame.
        if (!zone.givingObject || !zone.givingObject->activeInHierarchy() || !zone.gettingObject ||
            !Gannet::GNEntityMappingService::GetEntity(*zone.gettingObject, world_, line) ||
            !queues.Has(line)) {
            continue;
        }
        const glm::vec3 spot = zone.givingObject->transform().position();
        // Decided by distance alone, not by which counter a worker belongs to: one standing 0.8
        // away makes the counter staffed, one at 1.2 does not. A worker merely passing by counts
        // as well, until it has moved on.
        bool staffed = false;
        for (const int worker : *workersAbout_) {
            // A worker not yet hired waits hidden at its point.
            const engine::Transform* at = Shown(transforms.Get(worker).instance);
            staffed =
                staffed || (at && Extensions::FlatDistance(at->position(), spot) < kAtTheSpot);
        }
        // The length of the queue becomes the count, so a counter with nobody waiting is listed
        // with 0 and draws no serving.
        if (!staffed) {
            sight.servingSpots.push_back({spot, static_cast<int>(queues.Get(line).Queue.size())});
        }
    }
}

void AutopilotEyes::LookAtBeach(AutopilotSight& sight) const {
    auto& transforms = world_->GetPool<Gannet::TransformRef>();
    auto& cleaned = world_->GetPool<HasBeenCleaned>();
    auto& beaches = world_->GetPool<Beach>();
    sight.dirtyHills.clear();
    for (const int beach : *dirtyBeaches_) {
        const engine::Transform* sand = transforms.Get(beach).instance;
        for (const engine::ecs::PackedEntity handle : beaches.Get(beach).PackedHillEntities) {
            int hill = 0;
            const engine::Transform* at = nullptr;
            // The handle must unpack before the hill's number means anything to the pools, and Has
            // must come before Get. A hill marked as cleaned drops out here even while its beach
            // is still dirty.
            if (sand && handle.Unpack(world_, hill) && !cleaned.Has(hill) && transforms.Has(hill) &&
                (at = transforms.Get(hill).instance)) {
                // A hill at the edge of the sand is raked from the sand's side: the rake works
                // only while the player stands on the beach.
                glm::vec3 inwards = sand->position() - at->position();
                // Height is dropped so that the shift is purely horizontal and the target keeps
                // the hill's own height.
                inwards.y = 0.0f;
                const float length = glm::length(inwards);
                // With the hill at x = 10 and the beach's position at x = 4, the target is x =
                // 9.4. The goal's reach of 0.5 then still ends at least 0.1 inwards of the hill. A
                // hill within 0.6 of the beach's position is its own target, which avoids
                // overshooting that position and dividing by a length of zero.
                sight.dirtyHills.push_back({length > kRakeInwards
                                                ? at->position() + inwards / length * kRakeInwards
                                                : at->position()});
            }
        }
    }
    // Only the position is filled in: castles and sea items are chosen by distance, so their count
    // stays 0. The filter promises the transform component but not a living object behind it,
    // hence the test through Shown.
    const auto addLive = [&](engine::ecs::Filter& filter, std::vector<SeenPlace>& places) {
        places.clear();
        for (const int entity : filter) {
            if (const engine::Transform* at = Shown(transforms.Get(entity).instance)) {
                places.push_back({at->position()});
            }
        }
    };
    addLive(*castles_, sight.castles);
    addLive(*seaItems_, sight.seaItems);
}

}  // namespace Client
