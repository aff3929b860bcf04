#pragma once
// A beach area: its sand hills, its castle points and the visitors on it. Visitors counted on
// the sand raise every hill; once maxWalkCount have walked on it the beach is Dirty until the
// player's cleaning tool has flattened each hill, then it rests (Delay) and pollutes again.
// Its scene object also carries the beach's trigger volume and an interaction zone that admits
// the player.

#include "Engine/Ecs/PackedEntity.h"

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct Beach {
    /// The beach's queue (a GettingZone).
    engine::GameObject* gettingObject = nullptr;
    /// The object carrying the CastleContainer.
    engine::GameObject* castleContainerObject = nullptr;
    /// Each carries Hill and a TransformRef.
    std::vector<engine::GameObject*> hills;
    /// Seconds between two visitors let in from the queue.
    float enterDelay = 0.0f;
    /// Visitors counted since the last reset.
    int walkCount = 0;
    /// While polluting: walkCount / maxWalkCount. While dirty: the hills cleaned so far.
    float occupancyPercent = 0.0f;
    /// The hills' entities, in the order of `hills`; filled by InitBeachSystem.
    std::vector<engine::ecs::PackedEntity> PackedHillEntities;
    /// Visitors now on the sand.
    std::vector<engine::ecs::PackedEntity> EnteredEntities;
    /// Seconds since the last visitor was let in from the queue.
    float timer = 0.0f;

    static void Init(Beach& beach) {
        beach.PackedHillEntities.clear();
        beach.EnteredEntities.clear();
    }

    static void DescribeFields(auto& fields) {
        fields.Field("gettingObject", &Beach::gettingObject)
            .Field("castleContainerObject", &Beach::castleContainerObject)
            .Field("hills", &Beach::hills)
            .Field("enterDelay", &Beach::enterDelay);
    }
};

/// Marks the sand itself; nothing reads it.
struct SandCleaningArea {};

}  // namespace Client
