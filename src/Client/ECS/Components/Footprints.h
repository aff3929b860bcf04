#pragma once
// Footprints left on the ground under a walker: a pooled print every `distance` walked,
// alternating left and right. FootprintsSystem keeps the last two fields.

#include "Engine/Physics/PhysicsTypes.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Pools/GNPrefab.h"

#include <glm/glm.hpp>

namespace Client {

struct Footprints {
    /// Pool templates of the two prints.
    Gannet::GNPrefab leftFootprint;
    Gannet::GNPrefab rightFootprint;
    /// Stride length: how far the walker goes between two prints.
    float distance = 0.0f;
    /// Length of the ray cast down from the walker to find the ground.
    float height = 0.0f;
    /// Not consulted (the ray looks at the default layers) and so not authored.
    engine::LayerMask layerMask = engine::kDefaultRaycastLayers;
    /// Where the last print was laid.
    glm::vec3 prevPosition{0.0f};
    /// 0: the next print is the left one; 1: the right one.
    int prevStep = 0;

    static void DescribeFields(auto& fields) {
        fields.Field("leftFootprint", &Footprints::leftFootprint)
            .Field("rightFootprint", &Footprints::rightFootprint)
            .Field("distance", &Footprints::distance)
            .Field("height", &Footprints::height)
            .Field("prevPosition", &Footprints::prevPosition)
            .Field("prevStep", &Footprints::prevStep);
    }
};

}  // namespace Client
