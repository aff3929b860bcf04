/*
 * Clones a template through the graph that owns it, poses the copy if asked, and only then injects
 * it, so methods run by injection already see the final parent and pose. The container is looked
 * up on each call, and with none set the copy comes back uninjected. The object overloads finish
 * in Injected, while the component overload injects just the matching component.
 */
#include "Gannet/Core/GNInstantiate.h"

#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNContextRoot.h"

#include <cstddef>

namespace Gannet {

namespace {

engine::GameObject& CloneLive(const engine::GameObject& original, engine::Transform* parent) {
    return original.graph().Instantiate(original, parent);
}

engine::GameObject* Injected(engine::GameObject& copy) {
    if (IGNContainer* container = GNContextRoot::Container()) {
        container->Inject(copy, false);
    }
    return &copy;
}

}  // namespace

engine::GameObject* GNInstantiate(const engine::GameObject* original) {
    if (!original)
        return nullptr;
    return Injected(CloneLive(*original, nullptr));
}

engine::GameObject* GNInstantiate(const engine::GameObject* original, const glm::vec3& position) {
    return GNInstantiate(original, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
}

engine::GameObject* GNInstantiate(const engine::GameObject* original, const glm::vec3& position,
                                  const glm::quat& rotation) {
    return GNInstantiate(original, position, rotation, nullptr);
}

engine::GameObject* GNInstantiate(const engine::GameObject* original, const glm::vec3& position,
                                  const glm::quat& rotation, engine::Transform* parent) {
    if (!original)
        return nullptr;
    // The parent is given at cloning and the pose set afterwards, so the pose replaces whatever
    // the copy took from the template.
    engine::GameObject& copy = CloneLive(*original, parent);
    copy.transform().SetPositionAndRotation(position, rotation);
    return Injected(copy);
}

engine::GameObject* GNInstantiate(const engine::GameObject* original, engine::Transform* parent,
                                  bool worldPositionStays) {
    if (!original)
        return nullptr;
    engine::GameObject& copy = CloneLive(*original, parent);
    if (worldPositionStays && parent) {
        const engine::Transform& from = original->transform();
        copy.transform().SetPositionAndRotation(from.position(), from.rotation());
        // Dividing world scale by the parent's gives the local scale that looks unchanged: a
        // template at world scale 2 under a parent at 4 gets 0.5.
        const glm::vec3 worldScale = from.lossyScale();
        const glm::vec3 parentScale = parent->lossyScale();
        glm::vec3 localScale;
        for (int axis = 0; axis < 3; ++axis) {
            // A flattened parent cannot be divided out: keep the template's own scale there.
            localScale[axis] =
                parentScale[axis] != 0.0f ? worldScale[axis] / parentScale[axis] : worldScale[axis];
        }
        copy.transform().SetLocalScale(localScale);
    }
    return Injected(copy);
}

engine::Component* GNInstantiate(const engine::Component* original) {
    if (!original)
        return nullptr;
    const auto& components = original->gameObject().components();
    // The template's position in its own component list identifies its counterpart, which relies
    // on the clone keeping component order. The loop needs no bound because a component is listed
    // on its own object.
    std::size_t index = 0;
    while (components[index].get() != original)
        ++index;

    engine::GameObject& copy = CloneLive(original->gameObject(), nullptr);
    engine::Component* result = copy.components()[index].get();
    if (IGNContainer* container = GNContextRoot::Container()) {
        // A component that is not a GNObject is still returned, just not injected.
        if (auto* injectable = dynamic_cast<GNObject*>(result)) {
            container->Inject(injectable);
        }
    }
    return result;
}

}  // namespace Gannet
