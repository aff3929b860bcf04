/*
 * Teaches one graph runtime the framework's identifier value types and its tasks. Both halves work
 * alike: a registry is fetched from the runtime by reference, and each C++ type is entered in it
 * under a text name. Nothing is kept here between calls, so all the state lives in the runtime
 * passed in.
 */
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"

#include "Engine/Graphs/GraphRuntime.h"
#include "Gannet/Events/BroadcastEventActionTask.h"
#include "Gannet/Events/EventReceivedConditionTask.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Scenes/GNScene.h"
#include "Gannet/Scenes/LoadSceneActionTask.h"
#include "Gannet/Scenes/LoadSceneConditionTask.h"
#include "Gannet/Scenes/LoadedSceneConditionTask.h"
#include "Gannet/Scenes/ReloadSceneActionTask.h"
#include "Gannet/Scenes/UnloadActiveSceneActionTask.h"
#include "Gannet/Scenes/UnloadSceneActionTask.h"
#include "Gannet/UI/GNButton.h"
#include "Gannet/UI/GNScreen.h"
#include "Gannet/UI/GNToggle.h"
#include "Gannet/UI/ScreenActionTasks.h"
#include "Gannet/UI/ScreenConditionTasks.h"

namespace Gannet {

void RegisterGannetGraphTypes(engine::graphs::GraphRuntime& runtime) {
    // Each identifier type is paired with its own instance of ReadGNType, so the type argument and
    // the reader must be changed together. The text name is a separate literal and does not follow
    // a rename of the class.
    engine::graphs::ValueTypes& values = runtime.valueTypes();
    values.Register<GNEvent>("GNEvent", ReadGNType<GNEvent>);
    values.Register<GNScene>("GNScene", ReadGNType<GNScene>);
    values.Register<GNScreen>("GNScreen", ReadGNType<GNScreen>);
    values.Register<GNButton>("GNButton", ReadGNType<GNButton>);
    values.Register<GNToggle>("GNToggle", ReadGNType<GNToggle>);

    // Tasks are entered by type and name alone, without a reader. A new task class gets no entry
    // from this function until a line is added here.
    engine::graphs::TaskRegistry& tasks = runtime.tasks();
    tasks.Register<BroadcastEventActionTask>("BroadcastEventActionTask");
    tasks.Register<EventReceivedConditionTask>("EventReceivedConditionTask");
    tasks.Register<LoadSceneActionTask>("LoadSceneActionTask");
    tasks.Register<UnloadSceneActionTask>("UnloadSceneActionTask");
    tasks.Register<UnloadActiveSceneActionTask>("UnloadActiveSceneActionTask");
    tasks.Register<ReloadSceneActionTask>("ReloadSceneActionTask");
    tasks.Register<LoadSceneConditionTask>("LoadSceneConditionTask");
    tasks.Register<LoadedSceneConditionTask>("LoadedSceneConditionTask");
    tasks.Register<ShowScreenActionTask>("ShowScreenActionTask");
    tasks.Register<CloseScreenActionTask>("CloseScreenActionTask");
    tasks.Register<ButtonClickActionTask>("ButtonClickActionTask");
    tasks.Register<ToggleClickActionTask>("ToggleClickActionTask");
    tasks.Register<ShowScreenConditionTask>("ShowScreenConditionTask");
    tasks.Register<CloseScreenConditionTask>("CloseScreenConditionTask");
    tasks.Register<ScreenShownConditionTask>("ScreenShownConditionTask");
    tasks.Register<ScreenClosedConditionTask>("ScreenClosedConditionTask");
    tasks.Register<ButtonClickedScreenConditionTask>("ButtonClickedScreenConditionTask");
    tasks.Register<ToggleClickedScreenConditionTask>("ToggleClickedScreenConditionTask");
}

}  // namespace Gannet
