#pragma once
// A machine that turns input items into a new one: once each input stack holds enough ready
// items it calls one from each into its own Stack, consumes them, crafts for craftTime and throws
// the item of generateItemTag onto the output stack, then cools down. The phase lives in the
// marks and timers of GeneratorPhases.h on the machine's entity; nothing of it is saved.

#include "Client/Objects/PickupStackData.h"
#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct GeneratorZone {
    /// The item made; its pool template is the item catalogue's.
    Gannet::GNTag generateItemTag;
    /// Seconds of work per item.
    float craftTime = 0.0f;
    /// Seconds of pause after each item.
    float cooldownTime = 0.0f;
    /// Seconds a made item cannot be picked up from the world.
    float ignorePickupDelayTime = 0.0f;
    /// Where made items appear (2 above each), taken in turn.
    std::vector<engine::Transform*> spawnTransforms;
    /// The input stacks and how many ready items each must hold before a cycle starts.
    std::vector<PickupStackData> pickupStacks;
    /// The object whose Stack receives the made items.
    engine::GameObject* dropZoneObject = nullptr;
    /// The entry of spawnTransforms the next item appears at; run-time state, never authored.
    int currentIndex = 0;
    /// The inputs called in for the current cycle; made empty by Init, never authored.
    std::vector<engine::ecs::PackedEntity> PickupPackedEntities;

    static void Init(GeneratorZone& zone) { zone.PickupPackedEntities.clear(); }

    static void DescribeFields(auto& fields) {
        fields.Field("generateItemTag", &GeneratorZone::generateItemTag)
            .Field("craftTime", &GeneratorZone::craftTime)
            .Field("cooldownTime", &GeneratorZone::cooldownTime)
            .Field("ignorePickupDelayTime", &GeneratorZone::ignorePickupDelayTime)
            .Field("spawnTransforms", &GeneratorZone::spawnTransforms)
            .Field("pickupStacks", &GeneratorZone::pickupStacks)
            .Field("dropZoneObject", &GeneratorZone::dropZoneObject);
    }
};

}  // namespace Client
