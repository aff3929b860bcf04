#include "Client/ECS/GameAuthorings.h"

#include "Client/ECS/Authoring/ColliderRefAuthoring.h"
#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Footprints.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/CameraModule/Components/CameraTarget.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/SendEventZoneModule/Components/SendEventZone.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/ECS/GNComponent.h"

namespace Client {

using Gannet::GNComponent;

// The one list of the game's authoring classes, one line per authored component type. A type
// whose authoring adds a routine has its own class (ColliderRefAuthoring).
void RegisterGameAuthorings(engine::ComponentRegistry& registry) {
    registry.Register<GNComponent<AnimatorRef>>("_AnimatorRef");
    registry.Register<GNComponent<AnimatorSettings>>("_AnimatorSettings");
    registry.Register<GNComponent<BarFood>>("_BarFood");
    registry.Register<GNComponent<CameraRef>>("_CameraRef");
    registry.Register<GNComponent<CameraSettings>>("_CameraSettings");
    registry.Register<GNComponent<CameraTarget>>("_CameraTarget");
    registry.Register<GNComponent<Cash>>("_Cash");
    registry.Register<GNComponent<CharacterControllerRef>>("_CharacterControllerRef");
    registry.Register<ColliderRefAuthoring>("_ColliderRef");
    registry.Register<GNComponent<Controllable>>("_Controllable");
    registry.Register<GNComponent<Footprints>>("_Footprints");
    registry.Register<GNComponent<GraphicTransformRef>>("_GraphicTransformRef");
    registry.Register<GNComponent<Init>>("_Init");
    registry.Register<GNComponent<InteractionZone>>("_InteractionZone");
    registry.Register<GNComponent<Movable>>("_Movable");
    registry.Register<GNComponent<Player>>("_Player");
    registry.Register<GNComponent<SendEventZone>>("_SendEventZone");
    registry.Register<GNComponent<SimpleInteractionZone>>("_SimpleInteractionZone");
    registry.Register<GNComponent<SphereColliderRef>>("_SphereColliderRef");
    registry.Register<GNComponent<Spawned>>("_Spawned");
    registry.Register<GNComponent<Trash>>("_Trash");
    registry.Register<GNComponent<Velocity>>("_Velocity");
}

}  // namespace Client
