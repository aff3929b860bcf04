/*
 * Measures an item's mesh once, in Awake, and stores the box that stacking uses.
 */
#include "Client/Features/StackModule/Authoring/BoundsRefAuthoring.h"

#include "Client/Utils/Extensions.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace Client {

namespace {

constexpr int kBoundsDecimals = 3;

}  // namespace

void BoundsRefAuthoring::Awake() {
    const engine::GameObject& object = engine::Component::gameObject();
    const auto* renderer = object.GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer) {
        Value().bounds = {};
        return;
    }
    const engine::Bounds measured = renderer->bounds();
    // Only the position is subtracted; the object's rotation and scale are not undone.
    const glm::vec3 center =
        Extensions::Round(measured.center - object.transform().position(), kBoundsDecimals);
    const glm::vec3 size = Extensions::Round(measured.size(), kBoundsDecimals);
    // Bounds takes half sizes. Halving comes after rounding, so a size of 1.235 is kept as 0.6175.
    Value().bounds = {center, size * 0.5f};
}

}  // namespace Client
