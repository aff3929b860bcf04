#pragma once
// The four records of the game settings database: tuning of the beach, the sand castles, the
// visitors and the zones. Plain values, read from the database file under the field names
// below; every key is optional and an unknown key is a Gannet::GNDataError.

#include "Client/Objects/RecordJson.h"
#include "Gannet/Pools/GNPrefab.h"

#include <nlohmann/json.hpp>

namespace Client {

/// Beach pollution and cleaning, and how fast castles vanish.
class BeachSettings {
public:
    /// Height scale of a clean hill: where every hill starts and what cleaning brings it to.
    float MinScale() const { return minScale; }
    /// Visitor walks over a spot at which its hill is at full height.
    int MaxWalkCount() const { return maxWalkCount; }
    /// Seconds a hill takes to grow to a new height.
    float SpawnTime() const { return spawnTime; }
    /// Seconds of the delay put on a spot once it has been cleaned.
    float Delay() const { return delay; }
    /// Seconds a cleaned hill takes to shrink back, and a cleaned-away castle to disappear.
    float DespawnTime() const { return despawnTime; }

    nlohmann::json ToJson() const;

private:
    float minScale = 0.0f;
    int maxWalkCount = 0;
    float spawnTime = 0.0f;
    float delay = 0.0f;
    float despawnTime = 0.0f;

    friend void from_json(const nlohmann::json& json, BeachSettings& settings);
};

/// Sand castles.
class CastleSettings {
public:
    /// Most castles one castle area holds at once.
    int MaxCastleCount() const { return maxCastleCount; }
    /// A visitor entering a castle area starts a castle when a draw in [1, 100] is not above it.
    float CastleWeight() const { return castleWeight; }
    float MinBuildTime() const { return minBuildTime; }
    float MaxBuildTime() const { return maxBuildTime; }
    /// The pool template of a castle.
    const Gannet::GNPrefab& CastlePrefab() const { return castlePrefab; }

    nlohmann::json ToJson() const;

private:
    int maxCastleCount = 0;
    float castleWeight = 0.0f;
    float minBuildTime = 0.0f;
    float maxBuildTime = 0.0f;
    Gannet::GNPrefab castlePrefab = NoIdentifier<Gannet::GNPrefab>();

    friend void from_json(const nlohmann::json& json, CastleSettings& settings);
};

/// Visitor spawning and the beach walk.
class BuyerSettings {
public:
    /// Most visitors present at once.
    int MaxBuyerCount() const { return maxBuyerCount; }
    float MinSpawnTime() const { return minSpawnTime; }
    float MaxSpawnTime() const { return maxSpawnTime; }
    /// Seconds a visitor walks about on the beach.
    float WalkTime() const { return walkTime; }

    nlohmann::json ToJson() const;

private:
    int maxBuyerCount = 0;
    float minSpawnTime = 0.0f;
    float maxSpawnTime = 0.0f;
    float walkTime = 0.0f;

    friend void from_json(const nlohmann::json& json, BuyerSettings& settings);
};

/// Zone capacities.
class ZoneSettings {
public:
    /// Most visitors admitted to the beach at once.
    int MaxCountInBeachZone() const { return maxCountInBeachZone; }
    /// Products put into the stock of each stocked issue zone (the lounger counter) at start.
    int MaxCountInLoungersZone() const { return maxCountInLoungersZone; }

    nlohmann::json ToJson() const;

private:
    int maxCountInBeachZone = 0;
    int maxCountInLoungersZone = 0;

    friend void from_json(const nlohmann::json& json, ZoneSettings& settings);
};

void from_json(const nlohmann::json& json, BeachSettings& settings);
void from_json(const nlohmann::json& json, CastleSettings& settings);
void from_json(const nlohmann::json& json, BuyerSettings& settings);
void from_json(const nlohmann::json& json, ZoneSettings& settings);

}  // namespace Client
