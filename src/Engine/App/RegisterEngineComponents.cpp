#include "Engine/App/RegisterEngineComponents.h"

#include "Engine/Animation/RegisterAnimationComponents.h"
#include "Engine/Graphs/RegisterGraphComponents.h"
#include "Engine/Navigation/RegisterNavigationComponents.h"
#include "Engine/Physics/RegisterPhysicsComponents.h"
#include "Engine/Render/RegisterRenderComponents.h"
#include "Engine/Scene/RegisterSceneComponents.h"
#include "Engine/UI/RegisterUiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterSceneComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterRenderComponents(registry);
    graphs::RegisterGraphComponents(registry);
    RegisterAnimationComponents(registry);
    ui::RegisterUiComponents(registry);
}

}  // namespace engine
