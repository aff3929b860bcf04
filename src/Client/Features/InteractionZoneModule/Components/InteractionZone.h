#pragma once
// Zones where something happens while a character stands in them. A full zone (InteractionZone)
// admits only entities whose tags it accepts, once they have stood in it for a delay; a simple
// zone (SimpleInteractionZone) admits whatever enters, at once. Either way the admitted
// entities are listed in the zone's CanInteract, which the zones' own logic reads.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Client {

struct InteractionZone {
    /// Tags of which an entity must carry one to be admitted (an untagged entity always is).
    std::vector<Gannet::GNTag> canInteractTags;
    /// Seconds an entity stands in the zone before it is admitted.
    float delayToCanInteract = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("canInteractTags", &InteractionZone::canInteractTags)
            .Field("delayToCanInteract", &InteractionZone::delayToCanInteract);
    }
};

/// Admits every entering entity at once, whatever it carries.
struct SimpleInteractionZone {};

}  // namespace Client
