/*
 * Gives the behaviour graph runtime the names under which it knows the game's own types: one value
 * type, paired with the function that reads it, and then the visitors' task classes. Each call
 * ties a C++ type, given as the template argument, to a name spelled out separately as a string.
 * The function keeps no state of its own, since everything goes into the two registries held by
 * the runtime. The workers' tasks are not added here but by RegisterWorkerTasks.
 */
#include "Client/Graphs/RegisterGameGraphTypes.h"

#include "Client/Graphs/Buyer/BeachActionTasks.h"
#include "Client/Graphs/Buyer/GetPathNumberAfterBarActionTask.h"
#include "Client/Graphs/Buyer/GetPathNumberAfterStartActionTask.h"
#include "Client/Graphs/Buyer/LeaveActionTasks.h"
#include "Client/Graphs/Buyer/Location.h"
#include "Client/Graphs/Buyer/LoungerActionTasks.h"
#include "Client/Graphs/Buyer/QueueActionTasks.h"
#include "Client/Graphs/Buyer/StayActionTasks.h"
#include "Client/Graphs/Buyer/VisitorConditionTasks.h"
#include "Engine/Graphs/GraphRuntime.h"

namespace Client {

void RegisterGameGraphTypes(engine::graphs::GraphRuntime& runtime) {
    // A value type needs a reader beside its name, where a task needs only the name. Being the
    // first registration, it is also where a second call stops, before any task is touched.
    runtime.valueTypes().Register<Location>("Location", ReadLocation);

    // The visitors' journey, in the order their graph runs it.
    engine::graphs::TaskRegistry& tasks = runtime.tasks();
    // Renaming a class leaves its string as it was, so the name that graphs look up changes only
    // when the string is edited too.
    tasks.Register<HasPlaceWithRoomConditionTask>("HasPlaceWithRoomConditionTask");
    tasks.Register<GetPathNumberAfterStartActionTask>("GetPathNumberAfterStartActionTask");
    tasks.Register<IsLocationConditionTask>("IsLocationConditionTask");
    tasks.Register<GoToBarQueueActionTask>("GoToBarQueueActionTask");
    tasks.Register<WaitBarQueueActionTask>("WaitBarQueueActionTask");
    tasks.Register<DropTrashActionTask>("DropTrashActionTask");
    tasks.Register<HoldsFoodConditionTask>("HoldsFoodConditionTask");
    tasks.Register<GetPathNumberAfterBarActionTask>("GetPathNumberAfterBarActionTask");
    tasks.Register<GoToLoungersQueueActionTask>("GoToLoungersQueueActionTask");
    tasks.Register<WaitLoungersQueueActionTask>("WaitLoungersQueueActionTask");
    tasks.Register<GoToFreeLoungerPointActionTask>("GoToFreeLoungerPointActionTask");
    tasks.Register<HasLoungerPointConditionTask>("HasLoungerPointConditionTask");
    tasks.Register<SetupLoungerActionTask>("SetupLoungerActionTask");
    tasks.Register<SetNavMeshAgentEnabledActionTask>("SetNavMeshAgentEnabledActionTask");
    tasks.Register<SetLieOnLoungerActionTask>("SetLieOnLoungerActionTask");
    tasks.Register<LeaveCashActionTask>("LeaveCashActionTask");
    tasks.Register<SetLoungerPointAsDirtyActionTask>("SetLoungerPointAsDirtyActionTask");
    tasks.Register<GoToBeachQueueActionTask>("GoToBeachQueueActionTask");
    tasks.Register<WaitBeachQueueActionTask>("WaitBeachQueueActionTask");
    tasks.Register<GoToBeachActionTask>("GoToBeachActionTask");
    tasks.Register<WalkOnBeachActionTask>("WalkOnBeachActionTask");
    tasks.Register<GoToExitActionTask>("GoToExitActionTask");
    tasks.Register<DestroyActionTask>("DestroyActionTask");
}

}  // namespace Client
