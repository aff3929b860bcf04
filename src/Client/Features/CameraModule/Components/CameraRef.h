#pragma once
// The game camera of the camera rig's entity. Its own transform gives the player's forward and
// right, so the stick steers relative to what the screen shows.

#include "Engine/Render/Camera.h"
#include "Engine/Scene/AuthoringRules.h"

namespace Client {

struct CameraRef {
    engine::Camera* instance = nullptr;
    static void DescribeFields(auto& fields) { fields.Field("instance", &CameraRef::instance); }
    static void Validate(const CameraRef& ref) { engine::RequireSet("instance", ref.instance); }
};

}  // namespace Client
