#pragma once
// How a visitor litters: every throwTime seconds of strolling it throws a trash item from its
// hand, which flies for animationTime seconds to a spot within dropRadius of it.

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Pools/GNPrefab.h"

#include <vector>

namespace Client {

struct TrashDropSettings {
    /// One is chosen at random for each throw.
    std::vector<Gannet::GNPrefab> trashPrefabs;
    /// Where the trash appears (the visitor's hand).
    engine::Transform* dropPoint = nullptr;
    /// Radius of the landing area around the visitor.
    float dropRadius = 0.0f;
    /// Seconds of strolling between two throws.
    float throwTime = 0.0f;
    /// Height added to the flight at its progress (0..1).
    engine::AnimationCurve moveCurve;
    /// Seconds of flight.
    float animationTime = 0.0f;
    /// Seconds strolled since the last throw; never authored.
    float timer = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("trashPrefabs", &TrashDropSettings::trashPrefabs)
            .Field("dropPoint", &TrashDropSettings::dropPoint)
            .Field("dropRadius", &TrashDropSettings::dropRadius)
            .Field("throwTime", &TrashDropSettings::throwTime)
            .Field("moveCurve", &TrashDropSettings::moveCurve)
            .Field("animationTime", &TrashDropSettings::animationTime);
    }
    static void Validate(const TrashDropSettings& settings) {
        engine::RequireSet("dropPoint", settings.dropPoint);
        engine::RequireAbove("animationTime", settings.animationTime, 0.0f);
    }
};

}  // namespace Client
