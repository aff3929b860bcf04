#pragma once
// A place on the sand where one lounger is set up: the product whose price the visitor pays
// there, where the lounger goes and the stack the payment flies onto. Authored.

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct LoungerPoint {
    Gannet::GNTag loungerTag;
    engine::Transform* loungerSetupPosition = nullptr;
    engine::GameObject* cashStack = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("loungerTag", &LoungerPoint::loungerTag)
            .Field("loungerSetupPosition", &LoungerPoint::loungerSetupPosition)
            .Field("cashStack", &LoungerPoint::cashStack);
    }
    static void Validate(const LoungerPoint& point) {
        engine::RequireSet("loungerSetupPosition", point.loungerSetupPosition);
        engine::RequireSet("cashStack", point.cashStack);
    }
};

}  // namespace Client
