#pragma once
// A place where visitors appear, and the pool template spawned there. Authored.

#include "Engine/Scene/AuthoringRules.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Pools/GNPrefab.h"

namespace Client {

struct SpawnPoint {
    Gannet::GNPrefab prefab;

    static void DescribeFields(auto& fields) { fields.Field("prefab", &SpawnPoint::prefab); }
    static void Validate(const SpawnPoint& point) {
        if (point.prefab.IsNone()) {
            throw engine::AuthoringError("prefab", "must name a pool template");
        }
    }
};

}  // namespace Client
