/*
 * Fills a component registry with the framework's types, pairing each C++ type with the string
 * that names it. Plain scene components go in under their class names, while component data types
 * go in wrapped in GNComponent, under names that start with an underscore. The function keeps no
 * state of its own; the registry passed in receives everything.
 */
#include "Gannet/RegisterGannetComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/ECS/GNComponent.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntity.h"
#include "Gannet/ECS/Physics3D/GNBoxTriggerCastEventsProvider.h"
#include "Gannet/ECS/Physics3D/GNCapsuleTriggerCastEventsProvider.h"
#include "Gannet/ECS/Physics3D/GNCollisionEventsProvider.h"
#include "Gannet/ECS/Physics3D/GNSphereTriggerCastEventsProvider.h"
#include "Gannet/ECS/Physics3D/GNTriggerEventsProvider.h"
#include "Gannet/Graphs/GNGraphOwnerView.h"
#include "Gannet/Tags/TagRef.h"
#include "Gannet/UI/ButtonView.h"
#include "Gannet/UI/PopUpView.h"
#include "Gannet/UI/ScreenAnimationView.h"
#include "Gannet/UI/ScreenView.h"
#include "Gannet/UI/ToggleView.h"

namespace Gannet {

// The names are plain strings, not derived from the types, so renaming a class leaves its
// registered name as it was. Changing a string breaks the link to data that still uses the old
// name.
void RegisterGannetComponents(engine::ComponentRegistry& registry) {
    registry.Register<GNEntity>("GNEntity");
    registry.Register<GNGraphOwnerView>("GNGraphOwnerView");
    registry.Register<GNBoxTriggerCastEventsProvider>("GNBoxTriggerCastEventsProvider");
    registry.Register<GNCapsuleTriggerCastEventsProvider>("GNCapsuleTriggerCastEventsProvider");
    registry.Register<GNCollisionEventsProvider>("GNCollisionEventsProvider");
    registry.Register<GNSphereTriggerCastEventsProvider>("GNSphereTriggerCastEventsProvider");
    registry.Register<GNTriggerEventsProvider>("GNTriggerEventsProvider");
    registry.Register<ButtonView>("ButtonView");
    registry.Register<ToggleView>("ToggleView");
    registry.Register<ScreenView>("ScreenView");
    registry.Register<PopUpView>("PopUpView");
    registry.Register<ScreenAnimationView>("ScreenAnimationView");
    // The framework's authoring classes; the game's are listed in Client/ECS/GameAuthorings.cpp.
    registry.Register<GNComponent<RigidbodyRef>>("_RigidbodyRef");
    // The registered type is the GNComponent wrapper, not TagRef itself.
    registry.Register<GNComponent<TagRef>>("_TagRef");
}

}  // namespace Gannet
