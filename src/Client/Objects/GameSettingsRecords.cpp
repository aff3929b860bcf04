/*
 * Converts the four settings records to and from JSON. Each reader first checks the object against
 * its list of allowed keys and then reads the fields one by one, so a stray key throws before the
 * record is touched. Each key name appears in the writer, the allowed list and the read call, and
 * the three must agree.
 */
#include "Client/Objects/GameSettingsRecords.h"

#include "Gannet/Core/GNDataJson.h"

namespace Client {

using Gannet::GNCheckRecord;
using Gannet::GNReadKey;

// Writes all five keys even when a field still has its default, so the output shows the complete
// record.
nlohmann::json BeachSettings::ToJson() const {
    return nlohmann::json{{"minScale", minScale},
                          {"maxWalkCount", maxWalkCount},
                          {"spawnTime", spawnTime},
                          {"delay", delay},
                          {"despawnTime", despawnTime}};
}

void from_json(const nlohmann::json& json, BeachSettings& settings) {
    // A new field must be added to this list too, or a file containing its key is refused.
    GNCheckRecord(json, {"minScale", "maxWalkCount", "spawnTime", "delay", "despawnTime"});
    GNReadKey(json, "minScale", settings.minScale);
    GNReadKey(json, "maxWalkCount", settings.maxWalkCount);
    GNReadKey(json, "spawnTime", settings.spawnTime);
    GNReadKey(json, "delay", settings.delay);
    GNReadKey(json, "despawnTime", settings.despawnTime);
}

// The prefab is an identifier rather than a plain value, so it goes through WriteDataIdentifier
// here and ReadIdentifierKey in the reader.
nlohmann::json CastleSettings::ToJson() const {
    return nlohmann::json{{"maxCastleCount", maxCastleCount},
                          {"castleWeight", castleWeight},
                          {"minBuildTime", minBuildTime},
                          {"maxBuildTime", maxBuildTime},
                          {"castlePrefab", WriteDataIdentifier(castlePrefab)}};
}

void from_json(const nlohmann::json& json, CastleSettings& settings) {
    GNCheckRecord(
        json, {"maxCastleCount", "castleWeight", "minBuildTime", "maxBuildTime", "castlePrefab"});
    // Fields are filled in place, so a bad value further down throws with the earlier fields
    // already changed.
    GNReadKey(json, "maxCastleCount", settings.maxCastleCount);
    GNReadKey(json, "castleWeight", settings.castleWeight);
    GNReadKey(json, "minBuildTime", settings.minBuildTime);
    GNReadKey(json, "maxBuildTime", settings.maxBuildTime);
    ReadIdentifierKey(json, "castlePrefab", settings.castlePrefab);
}

nlohmann::json BuyerSettings::ToJson() const {
    return nlohmann::json{{"maxBuyerCount", maxBuyerCount},
                          {"minSpawnTime", minSpawnTime},
                          {"maxSpawnTime", maxSpawnTime},
                          {"walkTime", walkTime}};
}

// A friend of the class, as it writes private fields that have no setters.
void from_json(const nlohmann::json& json, BuyerSettings& settings) {
    GNCheckRecord(json, {"maxBuyerCount", "minSpawnTime", "maxSpawnTime", "walkTime"});
    GNReadKey(json, "maxBuyerCount", settings.maxBuyerCount);
    GNReadKey(json, "minSpawnTime", settings.minSpawnTime);
    GNReadKey(json, "maxSpawnTime", settings.maxSpawnTime);
    GNReadKey(json, "walkTime", settings.walkTime);
}

nlohmann::json ZoneSettings::ToJson() const {
    return nlohmann::json{{"maxCountInBeachZone", maxCountInBeachZone},
                          {"maxCountInLoungersZone", maxCountInLoungersZone}};
}

// Both capacities are optional; in a fresh record an absent one stays 0.
void from_json(const nlohmann::json& json, ZoneSettings& settings) {
    GNCheckRecord(json, {"maxCountInBeachZone", "maxCountInLoungersZone"});
    GNReadKey(json, "maxCountInBeachZone", settings.maxCountInBeachZone);
    GNReadKey(json, "maxCountInLoungersZone", settings.maxCountInLoungersZone);
}

}  // namespace Client
