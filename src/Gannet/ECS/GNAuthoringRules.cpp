/*
 * Walks once over the components of the authoring component's object, looking for a GNEntity and
 * for a second component of the same class, and throws when the first is missing or the second is
 * found.
 */
#include "Gannet/ECS/GNAuthoringRules.h"

#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntity.h"

#include <typeinfo>

namespace Gannet {

void CheckAuthoringPlacement(const engine::Component& authoring) {
    bool rooted = false;
    for (const auto& component : authoring.gameObject().components()) {
        const engine::Component& other = *component;
        if (dynamic_cast<const GNEntity*>(&other)) {
            rooted = true;
        } else if (&other != &authoring && typeid(other) == typeid(authoring)) {
            // Thrown inside the loop, so a duplicate is reported even when the GNEntity is missing
            // too.
            throw engine::AuthoringError(
                {}, "more than one on the object, which takes at most one of each authoring class");
        }
    }
    if (!rooted) {
        throw engine::AuthoringError({}, "the object has no GNEntity to write it into its entity");
    }
}

}  // namespace Gannet
