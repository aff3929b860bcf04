/*
 * Checks a money label's links before the component is added, since initialising it dereferences
 * both.
 */
#include "Client/Features/MoneyIndicationModule/Authoring/MoneyIndicationAuthoring.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"

namespace Client {

void MoneyIndicationAuthoring::Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) {
    // The object is tested first, so when both links are missing only indicationObject is named.
    const char* missing = !Value().indicationObject ? "indicationObject"
                          : !Value().indicationText ? "indicationText"
                                                    : nullptr;
    if (missing) {
        engine::LogError("_MoneyIndication on '{}': no {} is linked; the money label stays off",
                         engine::Excerpt(engine::Component::gameObject().name()), missing);
        return;
    }
    // Reached only with both links set; the base class does the actual setup.
    GNComponent::Setup(world, entity);
}

}  // namespace Client
