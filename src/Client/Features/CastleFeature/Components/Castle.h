#pragma once
// Sand castles: visitors build them at the beach's castle points; the player breaks them by
// walking into them or with the cleaning tool.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Pools/IGNPoolRemove.h"

#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

/// On the object the beach names as its castle container.
struct CastleContainer {
    /// Each carries CastlePoint.
    std::vector<engine::GameObject*> castlePoints;
    /// Castles being built now.
    int castleCount = 0;
    /// The points' entities, in the order of castlePoints; filled by InitBeachSystem.
    std::vector<engine::ecs::PackedEntity> PackedCastlePointEntities;

    static void Init(CastleContainer& container) { container.PackedCastlePointEntities.clear(); }

    static void DescribeFields(auto& fields) {
        fields.Field("castlePoints", &CastleContainer::castlePoints);
    }
};

/// A place for one castle; held (Hold) from the builder's choice until its castle is gone.
struct CastlePoint {
    engine::Transform* spawnPoint = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("spawnPoint", &CastlePoint::spawnPoint);
    }
    static void Validate(const CastlePoint& point) {
        engine::RequireSet("spawnPoint", point.spawnPoint);
    }
};

/// On a castle template; exactly one of its looks is shown.
struct Castle {
    std::vector<engine::GameObject*> graphics;

    static void DescribeFields(auto& fields) { fields.Field("graphics", &Castle::graphics); }
};

/// On a visitor walking to the castle point it chose.
struct CanBuildCastle : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity PackedCastlePointEntity;
};
GN_POOL_REMOVE(CanBuildCastle);

/// On a visitor building a castle.
struct BuildingCastle : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity PackedCastleEntity;
    /// Seconds left.
    float buildTime = 0.0f;
    bool isSetup = false;
    /// The castle was broken while being built; the builder cries.
    bool isCastleBroken = false;
};
GN_POOL_REMOVE(BuildingCastle);

/// On a castle collapsing; it goes back to its pool once destroyDelay has run out.
struct DestroyCastle {
    /// Seconds left.
    float destroyDelay = 0.0f;
    bool isSetup = false;
};

}  // namespace Client
