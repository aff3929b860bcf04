/*
 * Fills a missing collider link from the object itself; a scene-named collider is kept.
 */
#include "Client/ECS/Authoring/ColliderRefAuthoring.h"

#include "Engine/Scene/GameObject.h"

namespace Client {

void ColliderRefAuthoring::Awake() {
    if (!Value().instance) {
        Value().instance = engine::Component::gameObject().GetComponent<engine::Collider>();
    }
}

}  // namespace Client
