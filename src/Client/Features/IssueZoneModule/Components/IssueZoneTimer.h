#pragma once
// A counter's progress display: shown over the counter while a service runs, filled as far as
// the service has come.

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Client {

struct IssueZoneTimer {
    /// Shown and hidden as a whole.
    engine::GameObject* timerObject = nullptr;
    /// The display's graphic, for whoever animates it; the systems leave it alone.
    engine::Transform* timerGraphic = nullptr;
    /// Its fill follows the service's progress.
    engine::SpriteRenderer* timerFillImage = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("timerObject", &IssueZoneTimer::timerObject)
            .Field("timerGraphic", &IssueZoneTimer::timerGraphic)
            .Field("timerFillImage", &IssueZoneTimer::timerFillImage);
    }
};

}  // namespace Client
