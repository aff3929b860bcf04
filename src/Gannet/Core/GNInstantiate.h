#pragma once
// Instantiation with injection: clone a template as the engine does, then inject the copy from
// the process-wide container (GNContextRoot::Container()). A cloned scene object is injected
// with every injectable component on it and its active descendants; a cloned component is
// injected alone. Views made this way are injected at once, so their Init runs before their
// Start and their Start does not inject them again. A missing template gives null.

#include "Engine/Scene/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <type_traits>

namespace Gannet {

/// A copy at the root of the active scene, with the template's local pose.
engine::GameObject* GNInstantiate(const engine::GameObject* original);
/// A copy at `position` (world), unrotated (the identity rotation, not the template's).
engine::GameObject* GNInstantiate(const engine::GameObject* original, const glm::vec3& position);
/// A copy at `position` with `rotation` (world).
engine::GameObject* GNInstantiate(const engine::GameObject* original, const glm::vec3& position,
                                  const glm::quat& rotation);
/// A copy under `parent` (null: the active scene's root) at `position` with `rotation` (world).
engine::GameObject* GNInstantiate(const engine::GameObject* original, const glm::vec3& position,
                                  const glm::quat& rotation, engine::Transform* parent);
/// A copy under `parent`: with `worldPositionStays` it keeps the template's world pose, else
/// its local values.
engine::GameObject* GNInstantiate(const engine::GameObject* original, engine::Transform* parent,
                                  bool worldPositionStays);

/// A copy of the component's object; the copy's matching component is injected alone and
/// returned.
engine::Component* GNInstantiate(const engine::Component* original);

/// A copy of `original` injected as a whole, returning its first component of type T (null
/// when it has none).
template <class T>
T* GNInstantiate(const engine::GameObject* original, engine::Transform* parent = nullptr) {
    engine::GameObject* copy = GNInstantiate(original, parent, false);
    return copy ? copy->GetComponent<T>() : nullptr;
}

/// The same for a component template: the matching component of the copy, injected alone.
template <class T>
requires std::is_base_of_v<engine::Component, T> T* GNInstantiate(const T* original) {
    return static_cast<T*>(GNInstantiate(static_cast<const engine::Component*>(original)));
}

}  // namespace Gannet
