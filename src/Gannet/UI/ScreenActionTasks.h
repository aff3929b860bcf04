/*
 * A shared base finds the screen service through the graph's container and keeps a pointer to it;
 * the actions on top add their parameters, a line of descriptive text and one service call in
 * OnExecute. Init must have run before OnExecute, which uses the pointer without a check. Success
 * means only that the call was made: nothing here waits for a screen to finish opening or closing.
 */
#pragma once
// The graph actions that drive screens and widgets through the screen service, each ending
// with success at once:
//   ShowScreenActionTask    ShowScreen(_screen)
//   CloseScreenActionTask   CloseScreen(_screen)
//   ButtonClickActionTask   ButtonClickCallback(Button): a press as the service sees it,
//                           without any view's ButtonClick() hook
//   ToggleClickActionTask   ToggleClickCallback(Toggle, Value)

#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/Graphs/GNActionTask.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/UI/IGNUIService.h"

#include <string>

namespace Gannet {

/// What the UI actions share: the service, resolved at first use.
class UIActionTask : public GNActionTask<> {
    GN_TYPE(UIActionTask, GNActionTask<>)

protected:
    // From throws std::logic_error when the container has no service bound, so once Init returns
    // the pointer is set.
    void Init(IGNContainer* container) override { _uiService = &IGNUIService::From(container); }

    // Borrowed, not owned; null until Init has run.
    IGNUIService* _uiService = nullptr;
};

class ShowScreenActionTask : public UIActionTask {
    GN_TYPE(ShowScreenActionTask, UIActionTask)
public:
    // Starts as the none screen, which the service ignores, so an action left unset changes
    // nothing and still succeeds.
    engine::graphs::Parameter<GNScreen> _screen{GNNone<GNScreen>()};

    static void DescribeParameters(
        engine::graphs::TaskParameters<ShowScreenActionTask>& parameters) {
        parameters.Param("_screen", &ShowScreenActionTask::_screen);
    }
    std::string info() const override { return "Show " + GNParameterText(_screen) + " Screen"; }

protected:
    void OnExecute() override;
};

class CloseScreenActionTask : public UIActionTask {
    GN_TYPE(CloseScreenActionTask, UIActionTask)
public:
    engine::graphs::Parameter<GNScreen> _screen{GNNone<GNScreen>()};

    static void DescribeParameters(
        engine::graphs::TaskParameters<CloseScreenActionTask>& parameters) {
        parameters.Param("_screen", &CloseScreenActionTask::_screen);
    }
    std::string info() const override { return "Close " + GNParameterText(_screen) + " Screen"; }

protected:
    void OnExecute() override;
};

class ButtonClickActionTask : public UIActionTask {
    GN_TYPE(ButtonClickActionTask, UIActionTask)
public:
    // None by default, and for none the service raises no OnButtonClick.
    engine::graphs::Parameter<GNButton> Button{GNNone<GNButton>()};

    static void DescribeParameters(
        engine::graphs::TaskParameters<ButtonClickActionTask>& parameters) {
        parameters.Param("Button", &ButtonClickActionTask::Button);
    }
    std::string info() const override { return "Click " + GNParameterText(Button) + " Button"; }

protected:
    void OnExecute() override;
};

class ToggleClickActionTask : public UIActionTask {
    GN_TYPE(ToggleClickActionTask, UIActionTask)
public:
    engine::graphs::Parameter<GNToggle> Toggle{GNNone<GNToggle>()};
    // Reaches the OnToggleClick handlers as their second argument. info() leaves it out, so two
    // actions that differ only in this value read the same.
    engine::graphs::Parameter<bool> Value;

    static void DescribeParameters(
        engine::graphs::TaskParameters<ToggleClickActionTask>& parameters) {
        parameters.Param("Toggle", &ToggleClickActionTask::Toggle)
            .Param("Value", &ToggleClickActionTask::Value);
    }
    std::string info() const override { return "Click " + GNParameterText(Toggle) + " Toggle"; }

protected:
    void OnExecute() override;
};

}  // namespace Gannet
