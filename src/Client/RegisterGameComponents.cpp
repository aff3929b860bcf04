#include "Client/RegisterGameComponents.h"

#include "Client/Root/ContextRoot.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/RegisterSceneComponents.h"

namespace Client {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterSceneComponents(registry);
    // The framework's component types register here as its modules bring them.
    registry.Register<ContextRoot>("ContextRoot");
}

}  // namespace Client
