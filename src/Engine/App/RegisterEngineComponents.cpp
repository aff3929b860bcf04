#include "Engine/App/RegisterEngineComponents.h"

#include "Engine/Graphs/RegisterGraphComponents.h"
#include "Engine/Physics/RegisterPhysicsComponents.h"
#include "Engine/Scene/RegisterSceneComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterSceneComponents(registry);
    RegisterPhysicsComponents(registry);
    graphs::RegisterGraphComponents(registry);
}

}  // namespace engine
