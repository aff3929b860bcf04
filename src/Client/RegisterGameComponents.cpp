#include "Client/RegisterGameComponents.h"

#include "Client/ECS/GameAuthorings.h"
#include "Client/Root/ContextRoot.h"
#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/RegisterGannetComponents.h"

namespace Client {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);
    Gannet::RegisterGannetComponents(registry);
    RegisterGameAuthorings(registry);
    registry.Register<ContextRoot>("ContextRoot");
}

}  // namespace Client
