/*
 * Ties the animation component types to the names scene files use, so renaming a string breaks
 * scenes that hold it.
 */
#include "Engine/Animation/RegisterAnimationComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ProceduralPose.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<ProceduralPose>("ProceduralPose");
}

}  // namespace engine
