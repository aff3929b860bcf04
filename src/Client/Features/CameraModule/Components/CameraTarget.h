#pragma once
// Marks the entity the camera follows (the player).

namespace Client {

struct CameraTarget {};

}  // namespace Client
