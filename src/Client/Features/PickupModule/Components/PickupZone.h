#pragma once
// A zone that hands the items of its own Stack to the carrier standing in it: one per cooldown,
// or everything at once.

namespace Client {

struct PickupZone {
    bool pickupAll = false;
    /// Seconds between two hand-overs.
    float pickupCooldown = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("pickupAll", &PickupZone::pickupAll)
            .Field("pickupCooldown", &PickupZone::pickupCooldown);
    }
};

}  // namespace Client
