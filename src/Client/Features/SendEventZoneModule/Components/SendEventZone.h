#pragma once
// A zone that broadcasts an event each time it becomes occupied: once when the first entity is
// admitted into its InteractionZone, and again only after the zone has been empty in between.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Events/GNEvent.h"

namespace Client {

struct SendEventZone {
    /// Broadcast with no argument.
    Gannet::GNEvent gnEvent;
    /// Run-time state: the event went out for the current occupation (not authored).
    bool eventSent = false;

    static void DescribeFields(auto& fields) { fields.Field("gnEvent", &SendEventZone::gnEvent); }
};

/// Marks the event zone that opens the upgrade pop-up; for readers of the level, no system
/// reads it.
struct UpgradePlayerZone {};
/// Marks the event zone that opens the hiring pop-up; no system reads it either.
struct BuyWorkersZone {};

}  // namespace Client
