/*
 * Writes a hill's height at once, or records a timed change for it in a pool.
 */
#include "Client/Features/BeachModule/HillHeight.h"

namespace Client {

void SetHillHeight(engine::Transform& hill, float height) {
    glm::vec3 scale = hill.localScale();
    scale.z = height;
    hill.SetLocalScale(scale);
}

void ChangeHillHeightTo(engine::ecs::Pool<ChangeHillHeight>& changes, int hill,
                        const engine::Transform& transform, float height, float seconds) {
    // Add is used only when the hill has no change yet; an existing one is overwritten whole,
    // timer included.
    ChangeHillHeight& change = changes.Has(hill) ? changes.Get(hill) : changes.Add(hill);
    change = {.beforeHeight = HillHeight(transform),
              .afterHeight = height,
              .animationTime = seconds,
              .timer = 0.0f};
}

}  // namespace Client
