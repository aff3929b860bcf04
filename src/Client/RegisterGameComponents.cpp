#include "Client/RegisterGameComponents.h"

#include "Client/Root/ContextRoot.h"
#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Client {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    // The framework's component types register here as its modules bring them.
    registry.Register<ContextRoot>("ContextRoot");
}

}  // namespace Client
