#pragma once
// A spot where the player buys a building or hires a worker by standing in it (its entity also
// carries the InteractionZone that admits the player), and its visible marking, which pops up
// while the player waits to be admitted.

#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Client {

struct PayZone {
    /// The building or worker bought here.
    Gannet::GNTag gnTag;
    /// Seconds a cash bundle flies; the zone pays again after half of it.
    float dropCooldown = 0.0f;
    /// Purchases that must be complete before this zone takes money.
    std::vector<Gannet::GNTag> lockedByPayZones;
    /// Payments since the player came in: they grow 5, 5, 5, 25, 25, 25, 125 ...
    int step = 0;

    static void DescribeFields(auto& fields) {
        fields.Field("gnTag", &PayZone::gnTag)
            .Field("dropCooldown", &PayZone::dropCooldown)
            .Field("lockedByPayZones", &PayZone::lockedByPayZones);
    }
};

struct PayZoneGraphic {
    /// The zone's visible marking, hidden while the zone is locked.
    engine::Transform* graphicTransform = nullptr;
    /// Seconds of the pop up and back.
    float animTime = 0.0f;
    /// Uniform scale of the popped marking.
    float targetScale = 1.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("graphicTransform", &PayZoneGraphic::graphicTransform)
            .Field("animTime", &PayZoneGraphic::animTime)
            .Field("targetScale", &PayZoneGraphic::targetScale);
    }
};

/// The zone's purchase was complete when the level started: the zone stays hidden.
struct PayZonePaid {};

}  // namespace Client
