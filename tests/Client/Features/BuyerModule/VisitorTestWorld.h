#pragma once
// A world for the visitor systems and the visitors' choice of a place: the counter test world
// with a bar counter, a lounger counter and a beach built by hand, each with its queue, and
// stand-ins for visitors (live entities with Buyer and Spawned).

#include "Client/ECS/Components/Delay.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/SpawnPoint.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Gannet/Generated/GNPrefabs.h"

namespace Client {

class VisitorTestWorld : public CounterTestWorld {
protected:
    struct BeachPlace {
        Thing beach, queue;
        engine::GameObject* firstQueuePoint = nullptr;
    };

    Counter BarCounter() {
        Counter counter = MakeCounter(kBarFood, false);
        world->GetPool<BarIssueZone>().Add(counter.zone.entity);
        return counter;
    }
    Counter LoungerCounter() {
        Counter counter = MakeCounter(kLounger, true);
        world->GetPool<LoungersIssueZone>().Add(counter.zone.entity);
        return counter;
    }
    /// A beach of 10 x 10 around (20, 0, 0) letting in one visitor per `enterDelay` seconds;
    /// its queue takes 4.
    BeachPlace MakeBeach(float enterDelay = 0.5f) {
        BeachPlace place;
        place.queue = Object("Beach Queue", {20.0f, 0.0f, -8.0f});
        place.firstQueuePoint = &runtime.graph.CreateObject("Beach First In Line");
        place.firstQueuePoint->transform().SetPosition({20.0f, 0.0f, -6.0f});
        GettingZone& line = world->GetPool<GettingZone>().Add(place.queue.entity);
        line.firstQueuePoint = &place.firstQueuePoint->transform();
        line.maxQueueCount = 4;
        place.beach = Object("Beach", {20.0f, 0.0f, 0.0f});
        Beach& beach = world->GetPool<Beach>().Add(place.beach.entity);
        beach.gettingObject = place.queue.object;
        beach.enterDelay = enterDelay;
        world->GetPool<BoundsRef>().Add(place.beach.entity).bounds = {{0.0f, 0.0f, 0.0f},
                                                                      {5.0f, 0.5f, 5.0f}};
        return place;
    }

    /// A live visitor stand-in.
    Thing LiveVisitor(const glm::vec3& position = {0.0f, 0.0f, 3.0f}) {
        const Thing visitor = Object("Visitor", position);
        world->GetPool<Buyer>().Add(visitor.entity);
        world->GetPool<Spawned>().Add(visitor.entity);
        return visitor;
    }
    /// `count` live visitors bound for places of the kind of T.
    template <class T>
    void Bound(int count) {
        for (int i = 0; i < count; ++i) {
            world->GetPool<T>().Add(LiveVisitor().entity);
        }
    }
    /// `count` live visitors standing in `line`.
    void Queue(std::vector<engine::ecs::PackedEntity>& line, int count) {
        for (int i = 0; i < count; ++i) {
            line.push_back(LiveVisitor().handle);
        }
    }
    std::vector<engine::ecs::PackedEntity>& Line(const BeachPlace& place) {
        return Get<GettingZone>(place.queue).Queue;
    }
    using CounterTestWorld::Line;

    /// A spawn point that spawns cash bundles: enough to see the point marked and cooling down.
    Thing MakeSpawnPoint() {
        const Thing point = Object("Spawn Point", {-5.0f, 0.0f, -5.0f});
        world->GetPool<SpawnPoint>().Add(point.entity).prefab =
            Gannet::Generated::GNPrefabs::Items__Cash();
        return point;
    }
};

}  // namespace Client
