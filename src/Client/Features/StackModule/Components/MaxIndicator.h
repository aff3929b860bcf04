#pragma once
// The "max" marker over a full stack. SpawnMaxIndicator, on a stack that wants one, holds the
// live marker; MaxIndicator, on the pooled marker, names its stack and its visible part.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"

namespace Client {

struct SpawnMaxIndicator {
    /// The screen-edge arrow never points at this stack's marker.
    bool ignoreNotificationArrow = false;
    /// The live marker; the default handle while there is none.
    engine::ecs::PackedEntity SpawnedMaxIndicatorPackedEntity;

    static void DescribeFields(auto& fields) {
        fields.Field("ignoreNotificationArrow", &SpawnMaxIndicator::ignoreNotificationArrow);
    }
};

struct MaxIndicator {
    /// The visible part, hidden while the top item still flies and turned to the camera.
    engine::Transform* graphic = nullptr;
    /// Copied from the stack's SpawnMaxIndicator.
    bool ignoreNotificationArrow = false;
    engine::ecs::PackedEntity stackPackedEntity;

    static void DescribeFields(auto& fields) { fields.Field("graphic", &MaxIndicator::graphic); }
    static void Validate(const MaxIndicator& indicator) {
        engine::RequireSet("graphic", indicator.graphic);
    }
};

}  // namespace Client
