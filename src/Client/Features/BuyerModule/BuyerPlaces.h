#pragma once
// The places a visitor may go (the bar counters, the lounger counters, the beaches) and whether
// one has room, shared by the spawn rule and the visitors' decisions. A place counts only while
// its scene object is active in the scene (a counter in a locked building is not). It has room when
// its queue holds fewer than maxQueueCount visitors and fewer than that many visitors of all are
// bound for places of its kind. BuyerPlaces keeps the filters and pools it reads; a system makes
// one in Setup, a task in Init.

#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <string_view>

namespace Client {

class BuyerPlaces {
public:
    BuyerPlaces() = default;
    /// Places in `world`, for `user`, whose name the errors give.
    BuyerPlaces(engine::ecs::World& world, std::string_view user);

    engine::ecs::Filter& BarCounters() const { return *bars_; }
    engine::ecs::Filter& LoungerCounters() const { return *loungers_; }
    engine::ecs::Filter& Beaches() const { return *beaches_; }

    /// Live visitors bound for any place of the kind.
    int BarTargets() const { return barTargets_->GetEntitiesCount(); }
    int LoungerTargets() const { return loungerTargets_->GetEntitiesCount(); }
    int BeachTargets() const { return beachTargets_->GetEntitiesCount(); }

    /// Whether the place's scene object is active in the scene (false without one).
    bool InPlay(int place) const;
    /// Whether a beach names a queue: one that names none lets nobody in through a queue.
    bool HasQueue(int beach) const { return beachPool_->Get(beach).gettingObject != nullptr; }

    // Each of these throws std::logic_error (a broken scene link) when the counter or beach
    // names no queue, or one without a live entity or a GettingZone.

    /// The queue entity of a counter, or of a beach.
    int CounterQueue(int counter) const;
    int BeachQueue(int beach) const;
    GettingZone& Line(int queue) const { return getting_->Get(queue); }
    /// Visitors now on the beach's sand.
    std::size_t EnteredCount(int beach) const {
        return beachPool_->Get(beach).EnteredEntities.size();
    }

    /// Puts the live `visitor` at the end of the line: Wait on it, UpdateQueue on the queue (so
    /// the line is laid out again).
    void Join(int queue, int visitor) const;
    /// Takes the visitor's handle out of the line, wherever it stands in it.
    void Leave(int queue, int visitor) const;

    /// Whether a queue has room with `targets` visitors bound for places of its kind.
    static bool HasRoom(const GettingZone& line, int targets) {
        return static_cast<int>(line.Queue.size()) < line.maxQueueCount &&
               targets < line.maxQueueCount;
    }

private:
    int RequireQueue(int place, const engine::GameObject* object) const;

    engine::ecs::World* world_ = nullptr;
    std::string_view user_;
    engine::ecs::Filter* bars_ = nullptr;
    engine::ecs::Filter* loungers_ = nullptr;
    engine::ecs::Filter* beaches_ = nullptr;
    engine::ecs::Filter* barTargets_ = nullptr;
    engine::ecs::Filter* loungerTargets_ = nullptr;
    engine::ecs::Filter* beachTargets_ = nullptr;
    engine::ecs::Pool<IssueZone>* zones_ = nullptr;
    engine::ecs::Pool<Beach>* beachPool_ = nullptr;
    engine::ecs::Pool<GettingZone>* getting_ = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* objects_ = nullptr;
    engine::ecs::Pool<Wait>* waits_ = nullptr;
    engine::ecs::Pool<UpdateQueue>* queueMarks_ = nullptr;
};

}  // namespace Client
