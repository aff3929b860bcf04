#pragma once
// Things that wash up from the sea: a spawner out in the water releases one item at a time,
// which glides ashore; a character standing near it throws it back along a curve.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Pools/IGNPoolRemove.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Client {

struct SeaItemSpawner {
    /// One is chosen at random for each item.
    std::vector<Gannet::GNPrefab> seaItemPrefabs;
    /// Bounds of the random pause, in seconds, after the previous item is gone.
    float spawnItemCooldownMinRange = 0.0f;
    float spawnItemCooldownMaxRange = 0.0f;
    /// Seconds the item takes to glide ashore.
    float spawnMoveDuration = 0.0f;
    /// The landing point on the shore.
    engine::Transform* spawnTargetPoint = nullptr;
    /// Half-extents of the landing area around it; only x and z count, as absolute values.
    glm::vec3 spawnTargetOffset{0.0f};
    /// Where this spawner's items are thrown back to.
    engine::Transform* throwBackPoint = nullptr;
    /// The item out now; the default handle when none. Never authored.
    engine::ecs::PackedEntity spawnedSeaItemPackedEntity;
    /// Seconds waited so far.
    float currentSpawnItemTimer = 0.0f;
    /// The pause drawn; 0 until one is drawn.
    float currentSpawnCooldown = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("seaItemPrefabs", &SeaItemSpawner::seaItemPrefabs)
            .Field("spawnItemCooldownMinRange", &SeaItemSpawner::spawnItemCooldownMinRange)
            .Field("spawnItemCooldownMaxRange", &SeaItemSpawner::spawnItemCooldownMaxRange)
            .Field("spawnMoveDuration", &SeaItemSpawner::spawnMoveDuration)
            .Field("spawnTargetPoint", &SeaItemSpawner::spawnTargetPoint)
            .Field("spawnTargetOffset", &SeaItemSpawner::spawnTargetOffset)
            .Field("throwBackPoint", &SeaItemSpawner::throwBackPoint);
    }
    static void Validate(const SeaItemSpawner& spawner) {
        engine::RequireSet("spawnTargetPoint", spawner.spawnTargetPoint);
        engine::RequireSet("throwBackPoint", spawner.throwBackPoint);
    }
};

/// Marks a sea item template; nothing reads it.
struct SeaItem {};

/// On a sea item; the item is also an interaction zone, admitting who may throw it back.
struct ThrowAway {
    float throwMoveDuration = 0.0f;
    /// The flight's height at its progress (absolute, not an offset).
    engine::AnimationCurve throwMoveCurve;
    /// Set by the spawner to its throw-back point.
    engine::Transform* throwTargetTransform = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("throwMoveDuration", &ThrowAway::throwMoveDuration)
            .Field("throwMoveCurve", &ThrowAway::throwMoveCurve);
    }
    static void Validate(const ThrowAway& item) {
        engine::RequireAbove("throwMoveDuration", item.throwMoveDuration, 0.0f);
    }
};

/// Someone has reached the item: it is to be thrown back.
struct ThrowAwayAction : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(ThrowAwayAction);

/// The throw's flight has been set up.
struct WasThrown : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(WasThrown);

/// The flight back to the sea.
struct ThrowAwayMove : Gannet::IGNPoolRemove {
    glm::vec3 StartPosition{0.0f};
    engine::Transform* TargetTransform = nullptr;
    float Timer = 0.0f;
    float MaxTimer = 0.0f;
    engine::AnimationCurve MoveCurve;
};
GN_POOL_REMOVE(ThrowAwayMove);

}  // namespace Client
