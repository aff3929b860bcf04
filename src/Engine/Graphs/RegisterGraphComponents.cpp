/*
 * Enters both graph owner components in the given registry under fixed strings, which must stay
 * unchanged for files that name them.
 */
#include "Engine/Graphs/RegisterGraphComponents.h"

#include "Engine/Graphs/BehaviourTreeOwner.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine::graphs {

void RegisterGraphComponents(ComponentRegistry& registry) {
    registry.Register<StateMachineOwner>("StateMachineOwner");
    registry.Register<BehaviourTreeOwner>("BehaviourTreeOwner");
}

}  // namespace engine::graphs
