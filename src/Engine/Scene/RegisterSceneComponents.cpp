/*
 * Enters the ConstantMotion component type in the given registry under the name "ConstantMotion".
 */
#include "Engine/Scene/RegisterSceneComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/ConstantMotion.h"

namespace engine {

void RegisterSceneComponents(ComponentRegistry& registry) {
    registry.Register<ConstantMotion>("ConstantMotion");
}

}  // namespace engine
