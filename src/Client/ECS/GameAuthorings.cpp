/*
 * Ties the component names used in scenes to the classes that author them. Most lines wrap a plain
 * component type in the GNComponent template, so the type itself carries what authoring needs:
 * DescribeFields lists the fields a scene may set, and a Validate, where there is one, holds the
 * rule for their values. The compiler does not compare the string with the type beside it, so a
 * mismatched pair still builds, and renaming a type leaves its scene name as it was.
 * LookAtDirection has no line because the player's movement adds it at run time.
 */
#include "Client/ECS/GameAuthorings.h"

#include "Client/ECS/Authoring/ColliderRefAuthoring.h"
#include "Client/ECS/Components/AnimatorSettings.h"
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Footprints.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/CleaningTool.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/GraphicChanger.h"
#include "Client/Features/BuyerModule/Components/NavMeshAgentRef.h"
#include "Client/Features/BuyerModule/Components/SpawnPoint.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/CameraModule/Components/CameraTarget.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/GuidanceModule/Components/GuidanceArrow.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/GivingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueZoneTimer.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/LoungersModule/Components/LoungerPoint.h"
#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Features/NotificationModule/Components/Notifications.h"
#include "Client/Features/ObjectsSwitcherModule/Components/ObjectsSwitcher.h"
#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PickupModule/Components/PickupZone.h"
#include "Client/Features/ScreenNotificationArrowModule/Components/ScreenNotificationArrowTarget.h"
#include "Client/Features/SeaItemModule/Components/SeaItem.h"
#include "Client/Features/SendEventZoneModule/Components/SendEventZone.h"
#include "Client/Features/StackModule/Authoring/BoundsRefAuthoring.h"
#include "Client/Features/StackModule/Components/MaxIndicator.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAnimation.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackAnimation.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Features/TrashModule/Components/TrashDropSettings.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/ECS/GNComponent.h"

namespace Client {

using Gannet::GNComponent;

// The one list of the game's authoring classes, one line per authored component type. A type
// whose authoring adds a routine has its own class (ColliderRefAuthoring, BoundsRefAuthoring).
void RegisterGameAuthorings(engine::ComponentRegistry& registry) {
    // AnimatorRef's Validate demands a set instance, so the scene has to name the animator. Unlike
    // ColliderRef, it has no routine that looks for one on the object.
    registry.Register<GNComponent<AnimatorRef>>("_AnimatorRef");
    // The default maxMovementSpeed of 0 breaks this type's own Validate rule, so the scene must
    // give a positive value. It is a divisor: a measured speed of 3 with a maximum of 4 gives a
    // walk animation speed of 0.75.
    registry.Register<GNComponent<AnimatorSettings>>("_AnimatorSettings");
    registry.Register<GNComponent<BarCashier>>("_BarCashier");
    // An empty struct without DescribeFields, as are Cash, Init, Player and Trash below.
    // GNComponent therefore has to work for types with no fields, where naming the component in
    // the scene is all there is to author.
    registry.Register<GNComponent<BarFood>>("_BarFood");
    registry.Register<GNComponent<BarIssueZone>>("_BarIssueZone");
    registry.Register<GNComponent<Beach>>("_Beach");
    // The scene name follows the component, not the class: the "Authoring" ending is left out,
    // here and for ColliderRefAuthoring. Scenes thus look the same whether a type has its own
    // class or uses the template.
    registry.Register<BoundsRefAuthoring>("_BoundsRef");
    registry.Register<GNComponent<Building>>("_Building");
    registry.Register<GNComponent<BuyWorkersZone>>("_BuyWorkersZone");
    registry.Register<GNComponent<Buyer>>("_Buyer");
    registry.Register<GNComponent<CameraRef>>("_CameraRef");
    registry.Register<GNComponent<CameraSettings>>("_CameraSettings");
    registry.Register<GNComponent<CameraTarget>>("_CameraTarget");
    registry.Register<GNComponent<Cash>>("_Cash");
    registry.Register<GNComponent<Castle>>("_Castle");
    registry.Register<GNComponent<CastleContainer>>("_CastleContainer");
    registry.Register<GNComponent<CastlePoint>>("_CastlePoint");
    // The controller must be named in the scene, as Validate requires a set instance and nothing
    // here fills one in.
    registry.Register<GNComponent<CharacterControllerRef>>("_CharacterControllerRef");
    // Registering GNComponent<ColliderRef> here instead would compile, but would lose the Awake
    // that finds the object's own collider, and links left empty in the scene would stay null.
    registry.Register<ColliderRefAuthoring>("_ColliderRef");
    // Velocity and direction both start at zero, so a scene that sets neither field authors a
    // player at rest.
    registry.Register<GNComponent<Controllable>>("_Controllable");
    registry.Register<GNComponent<CounterNotification>>("_CounterNotification");
    registry.Register<GNComponent<DropZone>>("_DropZone");
    registry.Register<GNComponent<EmojiNotification>>("_EmojiNotification");
    registry.Register<GNComponent<ExitPoint>>("_ExitPoint");
    // Distance and height need real values from the scene. With the default distance of 0 the
    // stride test never holds a print back, and with the default height of 0 the ray down has no
    // length. layerMask is missing from DescribeFields, so a scene cannot set it.
    registry.Register<GNComponent<Footprints>>("_Footprints");
    registry.Register<GNComponent<GeneratorZone>>("_GeneratorZone");
    registry.Register<GNComponent<GettingZone>>("_GettingZone");
    registry.Register<GNComponent<GivingZone>>("_GivingZone");
    registry.Register<GNComponent<GraphicChanger>>("_GraphicChanger");
    // This type has no Validate, so nothing in it rejects a null instance. Code that reads the
    // link has to allow for an object whose scene names no model transform.
    registry.Register<GNComponent<GraphicTransformRef>>("_GraphicTransformRef");
    registry.Register<GNComponent<GuidanceArrow>>("_GuidanceArrow");
    registry.Register<GNComponent<Hill>>("_Hill");
    // An authored Init is as short-lived as one added in code: DelInitSystem removes it from every
    // entity in its next pass, so it cannot serve as a lasting mark.
    registry.Register<GNComponent<Init>>("_Init");
    registry.Register<GNComponent<InteractionZone>>("_InteractionZone");
    registry.Register<GNComponent<IssueZone>>("_IssueZone");
    registry.Register<GNComponent<IssueZoneTimer>>("_IssueZoneTimer");
    registry.Register<GNComponent<Lounger>>("_Lounger");
    registry.Register<GNComponent<LoungerPoint>>("_LoungerPoint");
    registry.Register<GNComponent<LoungersCashier>>("_LoungersCashier");
    registry.Register<GNComponent<LoungersCleaner>>("_LoungersCleaner");
    registry.Register<GNComponent<LoungersCleanerRelaxPoint>>("_LoungersCleanerRelaxPoint");
    registry.Register<GNComponent<LoungersCollector>>("_LoungersCollector");
    registry.Register<GNComponent<LoungersCollectorRelaxPoint>>("_LoungersCollectorRelaxPoint");
    registry.Register<GNComponent<LoungersIssueZone>>("_LoungersIssueZone");
    registry.Register<GNComponent<MaxIndicator>>("_MaxIndicator");
    registry.Register<GNComponent<MoneyIndication>>("_MoneyIndication");
    // Neither speed has a Validate rule, so fields left out of the scene stay at 0 without
    // complaint.
    registry.Register<GNComponent<Movable>>("_Movable");
    registry.Register<GNComponent<NavMeshAgentRef>>("_NavMeshAgentRef");
    registry.Register<GNComponent<ObjectsEnabling>>("_ObjectsEnabling");
    registry.Register<GNComponent<ObjectsSwitcher>>("_ObjectsSwitcher");
    registry.Register<GNComponent<PayZone>>("_PayZone");
    registry.Register<GNComponent<PayZoneGraphic>>("_PayZoneGraphic");
    registry.Register<GNComponent<Pickup>>("_Pickup");
    registry.Register<GNComponent<PickupAnimation>>("_PickupAnimation");
    registry.Register<GNComponent<PickupZone>>("_PickupZone");
    registry.Register<GNComponent<Player>>("_Player");
    registry.Register<GNComponent<RequestCounterNotification>>("_RequestCounterNotification");
    registry.Register<GNComponent<RequestEmojiNotification>>("_RequestEmojiNotification");
    registry.Register<GNComponent<RequestTextNotification>>("_RequestTextNotification");
    registry.Register<GNComponent<SandCleaningArea>>("_SandCleaningArea");
    registry.Register<GNComponent<SandCleaningTool>>("_SandCleaningTool");
    registry.Register<GNComponent<ScreenNotificationArrowTarget>>("_ScreenNotificationArrowTarget");
    registry.Register<GNComponent<SeaItem>>("_SeaItem");
    registry.Register<GNComponent<SeaItemSpawner>>("_SeaItemSpawner");
    registry.Register<GNComponent<SendEventZone>>("_SendEventZone");
    registry.Register<GNComponent<SimpleInteractionZone>>("_SimpleInteractionZone");
    registry.Register<GNComponent<SpawnMaxIndicator>>("_SpawnMaxIndicator");
    // FootprintsSystem also adds this component at run time, to the prints it lays. It checks for
    // an existing one first, so a print whose entity already carries Spawned does not get it
    // twice.
    registry.Register<GNComponent<Spawned>>("_Spawned");
    registry.Register<GNComponent<SpawnPoint>>("_SpawnPoint");
    // A component separate from ColliderRef, with its own pool. FootprintsSystem looks for the
    // walker's own collider only in ColliderRef, so a sphere linked here alone is not left out of
    // its ground hits.
    registry.Register<GNComponent<SphereColliderRef>>("_SphereColliderRef");
    registry.Register<GNComponent<Stack>>("_Stack");
    registry.Register<GNComponent<StackAnimateHand>>("_StackAnimateHand");
    registry.Register<GNComponent<StackAnimation>>("_StackAnimation");
    registry.Register<GNComponent<StackParent>>("_StackParent");
    registry.Register<GNComponent<TextNotification>>("_TextNotification");
    registry.Register<GNComponent<ThrowAway>>("_ThrowAway");
    registry.Register<GNComponent<ToolsParent>>("_ToolsParent");
    registry.Register<GNComponent<Trash>>("_Trash");
    // This line stands ahead of TrashDropSettings, so the list is not strictly alphabetical.
    // Search for the name before adding a line, rather than trusting its place.
    registry.Register<GNComponent<UpgradePlayerZone>>("_UpgradePlayerZone");
    registry.Register<GNComponent<TrashDropSettings>>("_TrashDropSettings");
    // Both fields are only a starting state, since the value is measured from the previous frame's
    // position.
    registry.Register<GNComponent<Velocity>>("_Velocity");
    registry.Register<GNComponent<Worker>>("_Worker");
    registry.Register<GNComponent<WorkerPoint>>("_WorkerPoint");
}

}  // namespace Client
