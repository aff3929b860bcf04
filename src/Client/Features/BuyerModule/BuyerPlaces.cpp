/*
 * Answers where visitors can go and edits the queues they stand in. The constructor fetches the
 * filters and pools once, and the methods read them at each call, so a default-constructed object
 * must be assigned a real one before use. Callers get a queue entity from CounterQueue or
 * BeachQueue and pass it to Join or Leave.
 */
#include "Client/Features/BuyerModule/BuyerPlaces.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Engine/Scene/GameObject.h"

#include <vector>

namespace Client {

// Visitors marked Destroy are left out of the target counts, so one being removed no longer takes
// up room. The text behind user must outlive this object, as only a view of it is kept.
BuyerPlaces::BuyerPlaces(engine::ecs::World& world, std::string_view user)
    : world_(&world),
      user_(user),
      bars_(&world.Filter<IssueZone>().Inc<BarIssueZone>().End()),
      loungers_(&world.Filter<IssueZone>().Inc<LoungersIssueZone>().End()),
      beaches_(&world.Filter<Beach>().End()),
      barTargets_(&world.Filter<BarTarget>().Inc<Spawned>().Exc<Destroy>().End()),
      loungerTargets_(&world.Filter<LoungerTarget>().Inc<Spawned>().Exc<Destroy>().End()),
      beachTargets_(&world.Filter<BeachTarget>().Inc<Spawned>().Exc<Destroy>().End()),
      zones_(&world.GetPool<IssueZone>()),
      beachPool_(&world.GetPool<Beach>()),
      getting_(&world.GetPool<GettingZone>()),
      objects_(&world.GetPool<Gannet::GameObjectRef>()),
      waits_(&world.GetPool<Wait>()),
      queueMarks_(&world.GetPool<UpdateQueue>()) {}

bool BuyerPlaces::InPlay(int place) const {
    return objects_->Has(place) && objects_->Get(place).instance &&
           objects_->Get(place).instance->activeInHierarchy();
}

// A missing link is reported against the place, a missing GettingZone against the queue object
// itself.
int BuyerPlaces::RequireQueue(int place, const engine::GameObject* object) const {
    const int queue = RequireLinkedEntity(user_, *world_, place, object, "queue");
    if (!getting_->Has(queue)) {
        ThrowBrokenLink(user_, ObjectLabel(*object), "has no GettingZone");
    }
    return queue;
}

int BuyerPlaces::CounterQueue(int counter) const {
    return RequireQueue(counter, zones_->Get(counter).gettingObject);
}

int BuyerPlaces::BeachQueue(int beach) const {
    return RequireQueue(beach, beachPool_->Get(beach).gettingObject);
}

// The marks are added only if absent, but the handle is appended unchecked, so the visitor must
// not be in the line yet.
void BuyerPlaces::Join(int queue, int visitor) const {
    if (!waits_->Has(visitor)) {
        waits_->Add(visitor);
    }
    if (!queueMarks_->Has(queue)) {
        queueMarks_->Add(queue);
    }
    getting_->Get(queue).Queue.push_back(world_->PackEntity(visitor));
}

// Changes the line only: Wait stays on the visitor and UpdateQueue is not set. A visitor not in
// the line changes nothing.
void BuyerPlaces::Leave(int queue, int visitor) const {
    std::erase(getting_->Get(queue).Queue, world_->PackEntity(visitor));
}

}  // namespace Client
