#pragma once
// A world for the counter systems: the carrying test world with a counter built by hand (its
// serving spot, queue, cash stack and product stock, each an object with an entity) and
// stand-ins for visitors: entities with a stack of their own, or with a lounger stack under a
// stack parent, as the visitor templates will have.

#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/GivingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueProductsCount.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Client/Services/ProductsService.h"
#include "Client/Utils/ExtensionsLists.h"

#include <glm/gtc/quaternion.hpp>

namespace Client {

class CounterTestWorld : public StackTestWorld {
protected:
    struct Counter {
        Thing zone, servingSpot, queue, cash, stock;
        engine::GameObject* firstQueuePoint = nullptr;
    };

    /// A counter serving `product` with a service of `delay` seconds; `stocked` hands out
    /// objects from its stock. Its first queue point stands at (0, 0, 2), facing -z.
    Counter MakeCounter(const Gannet::GNTag& product, bool stocked, float delay = 0.5f) {
        Counter counter;
        counter.servingSpot = Object("Serving Spot", {0.0f, 0.0f, -1.0f});
        world->GetPool<GivingZone>().Add(counter.servingSpot.entity).delay = delay;
        counter.queue = Object("Queue");
        counter.firstQueuePoint = &runtime.graph.CreateObject("First Queue Point");
        counter.firstQueuePoint->transform().SetPosition({0.0f, 0.0f, 2.0f});
        counter.firstQueuePoint->transform().SetRotation(
            glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
        GettingZone& line = world->GetPool<GettingZone>().Add(counter.queue.entity);
        line.firstQueuePoint = &counter.firstQueuePoint->transform();
        line.maxQueueCount = 4;
        counter.cash = Carrier(1, -1, false, {2.0f, 0.0f, -1.0f});
        counter.stock = Carrier(1, -1, false, {-2.0f, 0.0f, 0.0f});
        counter.zone = Object("Counter");
        IssueZone& zone = world->GetPool<IssueZone>().Add(counter.zone.entity);
        zone.prefabTag = product;
        zone.givingObject = counter.servingSpot.object;
        zone.gettingObject = counter.queue.object;
        zone.cashStack = counter.cash.object;
        zone.canTakeFromStack = stocked;
        zone.productStack = counter.stock.object;
        return counter;
    }

    /// A stand-in visitor with a stack of its own at `position`.
    Thing Visitor(const glm::vec3& position = {0.0f, 0.0f, 3.0f}) {
        return Carrier(1, -1, false, position);
    }
    /// A stand-in visitor whose loungers go to a child stack, returned in `loungers`.
    Thing VisitorWithStackParent(Thing& loungers) {
        const Thing visitor = Object("Visitor", {0.0f, 0.0f, 3.0f});
        loungers = Carrier(1, -1, false, {0.0f, 0.0f, 3.0f});
        world->GetPool<StackParent>().Add(visitor.entity).stacks = {
            StackChild({kLounger}, loungers.object)};
        return visitor;
    }

    /// `visitor` joins the counter's line as a visitor's task does, and walks to its place.
    void Join(const Counter& counter, const Thing& visitor) {
        Line(counter).push_back(visitor.handle);
        world->GetPool<Wait>().Add(visitor.entity);
        if (!Has<UpdateQueue>(counter.queue)) {
            world->GetPool<UpdateQueue>().Add(counter.queue.entity);
        }
    }
    /// The visitor reaches its place, as its movement will tell.
    void Arrive(const Thing& visitor) { world->GetPool<MoveTarget>().Del(visitor.entity); }
    /// Somebody stands on the serving spot.
    void Attend(const Counter& counter) { Admit(counter.servingSpot, Object("Cashier")); }

    /// `count` loungers resting in the counter's stock.
    std::vector<Thing> Stock(const Counter& counter, int count) {
        std::vector<Thing> loungers;
        for (int i = 0; i < count; ++i) {
            loungers.push_back(Item(kLounger));
            Rest(loungers.back(), counter.stock);
        }
        return loungers;
    }

    std::vector<engine::ecs::PackedEntity>& Line(const Counter& counter) {
        return Get<GettingZone>(counter.queue).Queue;
    }
    float& Timer(const Counter& counter) { return Get<IssueZone>(counter.zone).timer; }
    int Held(const Thing& owner) { return Extensions::CountValue(Columns(owner)); }
    /// Runs frames until `done` holds, at most `most`; the frames run.
    template <class Done>
    int FramesUntil(Done done, int most = 200) {
        int frames = 0;
        while (frames < most && !done()) {
            Frame();
            ++frames;
        }
        return frames;
    }

    /// Cash bundles a visitor pays for one `product`.
    int Price(const Gannet::GNTag& product) {
        return Gannet::GNContextRoot::Container()
            ->Resolve<ProductsService>()
            ->GetCost(product)
            .Count();
    }

    const Gannet::GNTag& kLounger = Gannet::Generated::GNTags::Items__Lounger();
    const Gannet::GNTag& kBarFood = Gannet::Generated::GNTags::Items__Bar_Food();
};

}  // namespace Client
