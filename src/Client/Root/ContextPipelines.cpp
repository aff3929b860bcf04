// The game's pipelines. Each system is one line `Make<TheSystem>(),` in its slot below; the
// slots of systems still to be written are kept as comments, so the lists always read in the
// order the game runs them.

#include "Client/Root/ContextPipelines.h"

#include "Client/ECS/Systems/DelInitSystem.h"
#include "Client/ECS/Systems/DelaySystem.h"
#include "Client/ECS/Systems/LookAtDirectionSystem.h"
#include "Client/ECS/Systems/PlayerAnimatorSystem.h"
#include "Client/ECS/Systems/PlayerMovementSystem.h"
#include "Client/ECS/Systems/VelocityCalculateSystem.h"
#include "Client/Features/BeachModule/Systems/BeachCleaningSystem.h"
#include "Client/Features/BeachModule/Systems/BeachPollutionSystem.h"
#include "Client/Features/BeachModule/Systems/CleaningToolActivationSystem.h"
#include "Client/Features/BeachModule/Systems/HillScalingSystem.h"
#include "Client/Features/BeachModule/Systems/InitBeachSystem.h"
#include "Client/Features/BuyerModule/Systems/BeachQueueSystem.h"
#include "Client/Features/BuyerModule/Systems/BotMoveSystem.h"
#include "Client/Features/BuyerModule/Systems/BotSitSystem.h"
#include "Client/Features/BuyerModule/Systems/BuyerAnimatorSystem.h"
#include "Client/Features/BuyerModule/Systems/BuyerSpawnMarkingSystem.h"
#include "Client/Features/BuyerModule/Systems/BuyerSpawnSystem.h"
#include "Client/Features/BuyerModule/Systems/BuyerWalkOnBeachSystem.h"
#include "Client/Features/CameraModule/Systems/CameraSystem.h"
#include "Client/Features/CastleFeature/Systems/CastleBuildSystem.h"
#include "Client/Features/CastleFeature/Systems/CastleCleaningSystem.h"
#include "Client/Features/CastleFeature/Systems/CastleDestroySystem.h"
#include "Client/Features/CastleFeature/Systems/CastleSelectionSystem.h"
#include "Client/Features/CastleFeature/Systems/CastleSpawnSystem.h"
#include "Client/Features/DestroyModule/Systems/DestroySystem.h"
#include "Client/Features/DropModule/Systems/DropCooldownTimerSystem.h"
#include "Client/Features/DropModule/Systems/DropZoneSystem.h"
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneAnimationSystem.h"
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneCooldownTimerSystem.h"
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneCraftTimerSystem.h"
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneDropSystem.h"
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZonePickupSystem.h"
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneWaitSystem.h"
#include "Client/Features/GuidanceModule/Systems/GuidanceSystem.h"
#include "Client/Features/InteractionZoneModule/Systems/InteractionZoneSystem.h"
#include "Client/Features/InteractionZoneModule/Systems/InteractionZoneTimerSystem.h"
#include "Client/Features/InteractionZoneModule/Systems/SimpleInteractionZoneSystem.h"
#include "Client/Features/IssueZoneModule/Systems/InitIssueZoneSystem.h"
#include "Client/Features/IssueZoneModule/Systems/IssueZoneSystem.h"
#include "Client/Features/IssueZoneModule/Systems/IssueZoneTimerSystem.h"
#include "Client/Features/IssueZoneModule/Systems/QueueUpdateSystem.h"
#include "Client/Features/MoneyIndicationModule/Systems/DisableMoneyIndicationSystem.h"
#include "Client/Features/MoneyIndicationModule/Systems/EnableMoneyIndicationSystem.h"
#include "Client/Features/MoneyIndicationModule/Systems/MoneyIndicationRotationSystem.h"
#include "Client/Features/NotificationModule/Systems/BarNotificationsSystem.h"
#include "Client/Features/NotificationModule/Systems/BeachNotificationsSystem.h"
#include "Client/Features/NotificationModule/Systems/DespawnNotificationSystem.h"
#include "Client/Features/NotificationModule/Systems/LoungeNotificationsSystem.h"
#include "Client/Features/NotificationModule/Systems/ResetBuyerNotificationsSystem.h"
#include "Client/Features/NotificationModule/Systems/SpawnNotificationSystem.h"
#include "Client/Features/NotificationModule/Systems/UpdateCounterNotificationSystem.h"
#include "Client/Features/NotificationModule/Systems/UpdateEmojiNotificationSystem.h"
#include "Client/Features/NotificationModule/Systems/UpdateNotificationTransformSystem.h"
#include "Client/Features/NotificationModule/Systems/UpdateTextNotificationSystem.h"
#include "Client/Features/ObjectSpawnerModule/Systems/ObjectSpawnerSystem.h"
#include "Client/Features/ObjectsSwitcherModule/Systems/ObjectsSwitcherSystem.h"
#include "Client/Features/PayZoneModule/Systems/InitBuildingsSystem.h"
#include "Client/Features/PayZoneModule/Systems/InitPayZoneSystem.h"
#include "Client/Features/PayZoneModule/Systems/PayZoneGraphicSystem.h"
#include "Client/Features/PayZoneModule/Systems/PayZoneSystem.h"
#include "Client/Features/PayZoneModule/Systems/UnlockBuildingsSystem.h"
#include "Client/Features/PayZoneModule/Systems/UnlockWorkersSystem.h"
#include "Client/Features/PickupModule/Systems/PickupFromStackSystem.h"
#include "Client/Features/SeaItemModule/Systems/SpawnSeaItemSystem.h"
#include "Client/Features/SeaItemModule/Systems/ThrowAwayActionSystem.h"
#include "Client/Features/SeaItemModule/Systems/ThrowAwayMoveSystem.h"
#include "Client/Features/SeaItemModule/Systems/ThrowAwaySystem.h"
#include "Client/Features/SendEventZoneModule/Systems/SendEventZoneSystem.h"
#include "Client/Features/StackModule/Systems/PickupIgnoreTimerSystem.h"
#include "Client/Features/StackModule/Systems/SetMaxIndicatorScreenNotificationArrowTargetSystem.h"
#include "Client/Features/StackModule/Systems/SpawnMaxIndicatorSystem.h"
#include "Client/Features/StackModule/Systems/StackAddItemSystem.h"
#include "Client/Features/StackModule/Systems/StackAnimateHandSystem.h"
#include "Client/Features/StackModule/Systems/StackAnimationSystem.h"
#include "Client/Features/StackModule/Systems/StackMoveSystem.h"
#include "Client/Features/StackModule/Systems/StackPickupActionSystem.h"
#include "Client/Features/StackModule/Systems/StackPickupSystem.h"
#include "Client/Features/StackModule/Systems/StackUpdateSystem.h"
#include "Client/Features/StackModule/Systems/UpdateMaxIndicatorSystem.h"
#include "Client/Features/TrashModule/Systems/MarkTrashDropSystem.h"
#include "Client/Features/TrashModule/Systems/SetDirtyAsPickableSystem.h"
#include "Client/Features/TrashModule/Systems/TrashDropSystem.h"
#include "Client/Features/TrashModule/Systems/TrashMovementSystem.h"
#include "Client/Features/WorkerModule/Systems/InitWorkerSystem.h"
#include "Client/Features/WorkerModule/Systems/LoungersCleanerWorkSystem.h"
#include "Client/Features/WorkerModule/Systems/LoungersCollectorWorkSystem.h"
#include "Client/Features/WorkerModule/Systems/WorkerAnimatorSystem.h"
#include "Gannet/ECS/Physics3D/GNPhysics3DCleanSystem.h"

namespace Client {

// ContextRoot::BuildGroup consumes such lists: it calls the factories from first to last, adds
// each new system to the group, and calls the group's Init once all of them are in. ContextRoot
// builds the fixed group first, then the update group, then the late one, all on the same world
// and container. So a system's Init may count on its own group being complete, but not on the
// systems of a later group existing yet. The groups do not run until the root's pools are ready.
const ContextPipelines& GamePipelines() {
    // Built once, on the first call; it holds factories, so no system exists until a group is
    // built, and each build gets fresh ones. Make default-constructs, so a system gets its
    // services from the group's container, not from constructor arguments. Place additions with
    // care: after GNPhysics3DCleanSystem the step's contacts are gone, after DelInitSystem the
    // Init mark is, and after DestroySystem the marked entities are. A frame with two physics
    // steps runs the first list twice and the second once, so update systems cannot read contacts
    // and depend on what the fixed ones recorded.
    static const ContextPipelines pipelines{
        // The contacts of each physics step become zone admissions, visitor spawns, cleaning
        // and pollution; the physics clean system clears them last, after every reader.
        .fixedUpdate =
            {
                Make<StackPickupActionSystem>(),
                Make<SimpleInteractionZoneSystem>(),
                Make<InteractionZoneSystem>(),
                Make<BuyerSpawnMarkingSystem>(),
                Make<BuyerSpawnSystem>(),
                Make<CleaningToolActivationSystem>(),
                Make<BeachPollutionSystem>(),
                Make<CastleCleaningSystem>(),
                Make<BeachCleaningSystem>(),
                Make<PlayerAnimatorSystem>(),
                Make<Gannet::GNPhysics3DCleanSystem>(),
            },
        // Start-up systems first, while the one-pass Init mark is on new entities; then
        // unlocking, counters and queues, movement, stacks, zones and timers, notifications and
        // the camera; DelInitSystem last, so every system above sees the mark for one pass.
        // FootprintsSystem is in no list: the game lays no footprints.
        .update =
            {
                Make<InitBeachSystem>(),
                Make<InitPayZoneSystem>(),
                Make<InitBuildingsSystem>(),
                Make<InitIssueZoneSystem>(),
                Make<InitWorkerSystem>(),
                Make<UnlockBuildingsSystem>(),
                Make<UnlockWorkersSystem>(),
                Make<IssueZoneSystem>(),
                Make<IssueZoneTimerSystem>(),
                Make<BeachQueueSystem>(),
                Make<QueueUpdateSystem>(),
                Make<BuyerWalkOnBeachSystem>(),
                Make<PlayerMovementSystem>(),
                Make<LoungersCollectorWorkSystem>(),
                Make<LoungersCleanerWorkSystem>(),
                Make<BotMoveSystem>(),
                Make<BotSitSystem>(),
                Make<VelocityCalculateSystem>(),
                Make<BuyerAnimatorSystem>(),
                Make<WorkerAnimatorSystem>(),
                Make<TrashMovementSystem>(),
                Make<CastleSelectionSystem>(),
                Make<CastleSpawnSystem>(),
                Make<CastleBuildSystem>(),
                Make<PickupFromStackSystem>(),
                Make<StackPickupSystem>(),
                Make<StackMoveSystem>(),
                Make<StackAnimationSystem>(),
                Make<StackUpdateSystem>(),
                Make<EnableMoneyIndicationSystem>(),
                Make<MoneyIndicationRotationSystem>(),
                Make<DisableMoneyIndicationSystem>(),
                Make<StackAddItemSystem>(),
                Make<PayZoneGraphicSystem>(),
                Make<PayZoneSystem>(),
                Make<DropZoneSystem>(),
                Make<GeneratorZoneWaitSystem>(),
                Make<GeneratorZonePickupSystem>(),
                Make<GeneratorZoneDropSystem>(),
                Make<GeneratorZoneAnimationSystem>(),
                Make<SendEventZoneSystem>(),
                Make<InteractionZoneTimerSystem>(),
                Make<PickupIgnoreTimerSystem>(),
                Make<DropCooldownTimerSystem>(),
                Make<GeneratorZoneCraftTimerSystem>(),
                Make<GeneratorZoneCooldownTimerSystem>(),
                Make<ObjectSpawnerSystem>(),
                Make<SpawnMaxIndicatorSystem>(),
                Make<UpdateMaxIndicatorSystem>(),
                Make<LoungeNotificationsSystem>(),
                Make<BarNotificationsSystem>(),
                Make<BeachNotificationsSystem>(),
                Make<ResetBuyerNotificationsSystem>(),
                Make<SpawnNotificationSystem>(),
                Make<UpdateNotificationTransformSystem>(),
                Make<UpdateTextNotificationSystem>(),
                Make<UpdateCounterNotificationSystem>(),
                Make<UpdateEmojiNotificationSystem>(),
                Make<DespawnNotificationSystem>(),
                Make<SpawnSeaItemSystem>(),
                Make<ThrowAwaySystem>(),
                Make<ThrowAwayActionSystem>(),
                Make<ThrowAwayMoveSystem>(),
                Make<LookAtDirectionSystem>(),
                Make<CameraSystem>(),
                Make<DelInitSystem>(),
            },
        // Delays count down first; DestroySystem is the very last system of the frame, so an
        // entity marked for destruction is still seen by every system before it.
        .lateUpdate =
            {
                Make<DelaySystem>(),
                Make<MarkTrashDropSystem>(),
                Make<TrashDropSystem>(),
                Make<HillScalingSystem>(),
                Make<SetDirtyAsPickableSystem>(),
                Make<SetMaxIndicatorScreenNotificationArrowTargetSystem>(),
                Make<GuidanceSystem>(),
                Make<ObjectsSwitcherSystem>(),
                Make<StackAnimateHandSystem>(),
                Make<CastleDestroySystem>(),
                Make<DestroySystem>(),
            },
    };
    // The reference stays valid until the program exits, so a caller may keep a pointer to the
    // lists instead of copying them. They are const and shared by all callers; a root that needs
    // other systems has to be given a ContextPipelines of its own.
    return pipelines;
}

}  // namespace Client
