/*
 * Binds the navigation component types to the names the scene-file registry knows them by.
 */
#include "Engine/Navigation/RegisterNavigationComponents.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    // Scene data refers to these strings, so renaming one breaks existing scenes.
    registry.Register<NavMeshAgent>("NavMeshAgent");
    registry.Register<NavMeshSurface>("NavMeshSurface");
    registry.Register<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace engine
