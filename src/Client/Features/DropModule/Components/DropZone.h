#pragma once
// A zone that takes the items it accepts from the carrier standing in it into its own Stack, one
// per cooldown, topmost first; a zone that consumes them destroys each on landing.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Client {

struct DropZone {
    std::vector<Gannet::GNTag> dropItemTags;
    /// Seconds between two items.
    float dropCooldown = 0.0f;
    bool destroyOnComplete = false;

    static void DescribeFields(auto& fields) {
        fields.Field("dropItemTags", &DropZone::dropItemTags)
            .Field("dropCooldown", &DropZone::dropCooldown)
            .Field("destroyOnComplete", &DropZone::destroyOnComplete);
    }
};

/// While present, the drop zone takes nothing.
struct DropCooldownTimer {
    /// Seconds left.
    float Timer = 0.0f;
};

}  // namespace Client
