#pragma once
// The guidance marks in the level: a flat arrow on the ground at the player's feet, turned
// towards the next goal, and a ring laid on the goal that pulses gently. GuidanceSystem places
// both every frame and hides them while there is nothing to point at.

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"

namespace Client {

struct GuidanceArrow {
    engine::Transform* arrow = nullptr;
    engine::Transform* marker = nullptr;
    /// How far from the player's feet the arrow lies, towards the goal.
    float distance = 1.2f;
    /// Nearer the goal than this, the arrow hides: the player is there.
    float hideWithin = 1.5f;
    /// The marker's uniform scale at the top of a pulse, and the seconds of each half.
    float pulseScale = 1.15f;
    float pulseTime = 0.6f;
    /// The next half of the pulse swells the marker; never authored.
    bool swellNext = true;

    static void DescribeFields(auto& fields) {
        fields.Field("arrow", &GuidanceArrow::arrow)
            .Field("marker", &GuidanceArrow::marker)
            .Field("distance", &GuidanceArrow::distance)
            .Field("hideWithin", &GuidanceArrow::hideWithin)
            .Field("pulseScale", &GuidanceArrow::pulseScale)
            .Field("pulseTime", &GuidanceArrow::pulseTime);
    }
    static void Validate(const GuidanceArrow& guidance) {
        engine::RequireSet("arrow", guidance.arrow);
        engine::RequireSet("marker", guidance.marker);
        engine::RequireAbove("pulseScale", guidance.pulseScale, 0.0f);
        engine::RequireAbove("pulseTime", guidance.pulseTime, 0.0f);
    }
};

}  // namespace Client
