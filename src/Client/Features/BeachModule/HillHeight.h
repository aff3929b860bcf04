#pragma once
// A hill's height is its object's local scale along z; x and y keep their authored values.

#include "Client/Features/BeachModule/Components/Hill.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Scene/Transform.h"

namespace Client {

inline float HillHeight(const engine::Transform& hill) {
    return hill.localScale().z;
}
void SetHillHeight(engine::Transform& hill, float height);

/// Sets `hill` easing from the height it has reached toward `height` over `seconds`, replacing
/// any change under way.
void ChangeHillHeightTo(engine::ecs::Pool<ChangeHillHeight>& changes, int hill,
                        const engine::Transform& transform, float height, float seconds);

}  // namespace Client
