#pragma once
// A counter where visitors are served (the bar, the lounger counter): its product, the serving
// spot where the player or a cashier stands, the queue, the stack the payment flies onto and,
// for a counter that hands out objects, the stock it takes them from. Each named object carries
// an entity of its own.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct IssueZone {
    /// The product served (a tag of the products database).
    Gannet::GNTag prefabTag;
    /// The serving spot: a GivingZone that is also an interaction zone.
    engine::GameObject* givingObject = nullptr;
    /// The queue: a GettingZone.
    engine::GameObject* gettingObject = nullptr;
    /// The owner of the stack that receives the visitors' cash.
    engine::GameObject* cashStack = nullptr;
    /// The counter hands each visitor an object from productStack.
    bool canTakeFromStack = false;
    engine::GameObject* productStack = nullptr;
    /// Seconds the current service has run; never authored.
    float timer = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("prefabTag", &IssueZone::prefabTag)
            .Field("givingObject", &IssueZone::givingObject)
            .Field("gettingObject", &IssueZone::gettingObject)
            .Field("cashStack", &IssueZone::cashStack)
            .Field("canTakeFromStack", &IssueZone::canTakeFromStack)
            .Field("productStack", &IssueZone::productStack);
    }
};

}  // namespace Client
