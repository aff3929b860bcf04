#pragma once
// The graph conditions on screens and widgets:
//   ShowScreenConditionTask     while _screen is Showing
//   CloseScreenConditionTask    while _screen is Closing
//   ScreenShownConditionTask    while _screen is Shown
//   ScreenClosedConditionTask   while _screen is Closed (an unregistered screen reads Closed)
//   ButtonClickedScreenConditionTask   true for one evaluation after Button was pressed
//   ToggleClickedScreenConditionTask   the same for Toggle, whatever its new value
// The click conditions listen from their first use for the life of the graph; their own check
// is always false.

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Graphs/GNConditionTask.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/UI/IGNUIService.h"

#include <string>

namespace Gannet {

/// Holds while its screen is in the state the subclass names.
class ScreenStateConditionTask : public GNConditionTask<> {
    GN_TYPE(ScreenStateConditionTask, GNConditionTask<>)
public:
    engine::graphs::Parameter<GNScreen> _screen{GNNone<GNScreen>()};

    std::string info() const override;

protected:
    explicit ScreenStateConditionTask(GNScreenState state) : _state(state) {}

    template <class T>
    static void DescribeScreenParameter(engine::graphs::TaskParameters<T>& parameters) {
        parameters.Param("_screen", &ScreenStateConditionTask::_screen);
    }

    void Init(IGNContainer* container) override { _uiService = &IGNUIService::From(container); }
    bool OnCheck() override { return _uiService->GetScreenState(_screen.value()) == _state; }

private:
    GNScreenState _state;
    IGNUIService* _uiService = nullptr;
};

#define GN_SCREEN_STATE_CONDITION(Name, State)                                             \
    class Name : public ScreenStateConditionTask {                                         \
        GN_TYPE(Name, ScreenStateConditionTask)                                            \
    public:                                                                                \
        Name() : ScreenStateConditionTask(GNScreenState::State) {}                         \
        static void DescribeParameters(engine::graphs::TaskParameters<Name>& parameters) { \
            DescribeScreenParameter(parameters);                                           \
        }                                                                                  \
    };

GN_SCREEN_STATE_CONDITION(ShowScreenConditionTask, Showing)
GN_SCREEN_STATE_CONDITION(CloseScreenConditionTask, Closing)
GN_SCREEN_STATE_CONDITION(ScreenShownConditionTask, Shown)
GN_SCREEN_STATE_CONDITION(ScreenClosedConditionTask, Closed)

#undef GN_SCREEN_STATE_CONDITION

class ButtonClickedScreenConditionTask : public GNConditionTask<> {
    GN_TYPE(ButtonClickedScreenConditionTask, GNConditionTask<>)
public:
    engine::graphs::Parameter<GNButton> Button{GNNone<GNButton>()};

    ~ButtonClickedScreenConditionTask() override;

    static void DescribeParameters(
        engine::graphs::TaskParameters<ButtonClickedScreenConditionTask>& parameters) {
        parameters.Param("Button", &ButtonClickedScreenConditionTask::Button);
    }
    std::string info() const override { return "Clicked " + GNParameterText(Button) + " Button"; }

protected:
    void Init(IGNContainer* container) override;
    bool OnCheck() override { return false; }

private:
    IGNUIService* _uiService = nullptr;
    int _listener = 0;  // 0: not listening
};

class ToggleClickedScreenConditionTask : public GNConditionTask<> {
    GN_TYPE(ToggleClickedScreenConditionTask, GNConditionTask<>)
public:
    engine::graphs::Parameter<GNToggle> Toggle{GNNone<GNToggle>()};

    ~ToggleClickedScreenConditionTask() override;

    static void DescribeParameters(
        engine::graphs::TaskParameters<ToggleClickedScreenConditionTask>& parameters) {
        parameters.Param("Toggle", &ToggleClickedScreenConditionTask::Toggle);
    }
    std::string info() const override { return "Clicked " + GNParameterText(Toggle) + " Toggle"; }

protected:
    void Init(IGNContainer* container) override;
    bool OnCheck() override { return false; }

private:
    IGNUIService* _uiService = nullptr;
    int _listener = 0;  // 0: not listening
};

}  // namespace Gannet
