/*
 * Fills the tables through which scene files and behaviour graphs reach C++ types by name.
 * Component types go into a ComponentRegistry, in three layers: engine, framework, then game.
 * RegisterGame does this for a runtime's own registry and adds the graph types to its separate
 * graph table. Both have to run before a scene that names these types is read. The header only
 * forward-declares the engine classes, so the many view includes stay confined to this source.
 */
#include "Client/RegisterGameComponents.h"

#include "Client/ECS/GameAuthorings.h"
#include "Client/Features/BeachModule/BeachPollutionProgressView.h"
#include "Client/Features/BeachModule/ControlSandToolWidthView.h"
#include "Client/Features/GuidanceModule/GuidanceStepView.h"
#include "Client/Features/GuidanceModule/GuidanceToggleView.h"
#include "Client/Features/PayZoneModule/PayZoneElementView.h"
#include "Client/Graphs/RegisterGameGraphTypes.h"
#include "Client/Joystick/DynamicJoystickView.h"
#include "Client/Joystick/FixedJoystickView.h"
#include "Client/Joystick/FloatingJoystickView.h"
#include "Client/Joystick/KeyboardJoystick.h"
#include "Client/Root/AppLoaderView.h"
#include "Client/Root/ContextRoot.h"
#include "Client/Views/EscapeButtonView.h"
#include "Client/Views/ItemElementView.h"
#include "Client/Root/DebugUI.h"
#include "Client/Root/LoadingScreenView.h"
#include "Client/Views/MoveTextureOffsetView.h"
#include "Client/Views/PopUps/BuyWorkerButtonView.h"
#include "Client/Views/PopUps/BuyWorkersPopUpView.h"
#include "Client/Views/PopUps/PlayerParameterView.h"
#include "Client/Views/PopUps/UpgradePlayerParameterButtonView.h"
#include "Client/Views/PopUps/UpgradePlayerParametersPopUpView.h"
#include "Client/Views/PopUps/WorkerView.h"
#include "Client/Views/NotificationArrowView.h"
#include "Client/Views/SafeAreaView.h"
#include "Client/Views/SoundToggleView.h"
#include "Client/Views/StackFillView.h"
#include "Engine/App/RegisterEngineComponents.h"
#include "Engine/App/Runtime.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"
#include "Gannet/RegisterGannetComponents.h"

namespace Client {

// Takes a bare registry rather than a runtime, so the component types can be registered without
// one. A new game component needs its include above and a line here; authorings are the exception,
// as they have their own function.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // The engine and the framework each list their own types, so a component added there needs no
    // change here.
    engine::RegisterEngineComponents(registry);
    Gannet::RegisterGannetComponents(registry);
    RegisterGameAuthorings(registry);
    // The string is the name by which files refer to the type, and the template argument is the
    // class it stands for. In this list the two are spelled alike, but nothing ties them together:
    // after renaming a class, keep the old string or update the files that use it.
    registry.Register<ContextRoot>("ContextRoot");
    registry.Register<AppLoaderView>("AppLoaderView");
    registry.Register<LoadingScreenView>("LoadingScreenView");
    registry.Register<DebugUI>("DebugUI");
    registry.Register<FixedJoystickView>("FixedJoystickView");
    registry.Register<FloatingJoystickView>("FloatingJoystickView");
    registry.Register<DynamicJoystickView>("DynamicJoystickView");
    registry.Register<KeyboardJoystick>("KeyboardJoystick");
    registry.Register<SafeAreaView>("SafeAreaView");
    registry.Register<MoveTextureOffsetView>("MoveTextureOffsetView");
    registry.Register<StackFillView>("StackFillView");
    registry.Register<PayZoneElementView>("PayZoneElementView");
    registry.Register<SoundToggleView>("SoundToggleView");
    registry.Register<GuidanceToggleView>("GuidanceToggleView");
    registry.Register<GuidanceStepView>("GuidanceStepView");
    registry.Register<ItemElementView>("ItemElementView");
    registry.Register<EscapeButtonView>("EscapeButtonView");
    registry.Register<UpgradePlayerParametersPopUpView>("UpgradePlayerParametersPopUpView");
    registry.Register<PlayerParameterView>("PlayerParameterView");
    registry.Register<UpgradePlayerParameterButtonView>("UpgradePlayerParameterButtonView");
    registry.Register<BuyWorkersPopUpView>("BuyWorkersPopUpView");
    registry.Register<WorkerView>("WorkerView");
    registry.Register<BuyWorkerButtonView>("BuyWorkerButtonView");
    registry.Register<NotificationArrowView>("NotificationArrowView");
    registry.Register<BeachPollutionProgressView>("BeachPollutionProgressView");
    registry.Register<ControlSandToolWidthView>("ControlSandToolWidthView");
}

// Call it once for a runtime, before its first scene load, and do not also call
// RegisterGameComponents on the same runtime's registry, since that would register each component
// a second time.
void RegisterGame(engine::Runtime& runtime) {
    RegisterGameComponents(runtime.registry);
    // Graph types live in a table of their own, so registering a component does not make a graph
    // type known, nor the other way round.
    Gannet::RegisterGannetGraphTypes(runtime.graphs);
    RegisterGameGraphTypes(runtime.graphs);
}

}  // namespace Client
