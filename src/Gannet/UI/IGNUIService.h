#pragma once
// The screen service as its users see it: which screens exist (their views register them), the
// state each is in, and the presses of buttons and toggles. Asking to show or close a screen
// changes its recorded state and raises an event; the screen's own view reacts. Requests for an
// unregistered or none screen are ignored and queries for it answer Closed, no root, not loaded.
// There is no guard on the current state: showing a showing screen raises OnShowScreen again.
//
// Not injectable: the container never injects the service itself, only hands it to views and
// graph tasks. Main thread only.

#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/UI/GNButton.h"
#include "Gannet/UI/GNButtonContainer.h"
#include "Gannet/UI/GNScreen.h"
#include "Gannet/UI/GNScreenState.h"
#include "Gannet/UI/GNToggle.h"

#include <memory>

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Gannet {

class IGNContainer;

class IGNUIService : public virtual GNObject {
    GN_TYPE(IGNUIService, GNObject)
public:
    using ScreenEvent = GNDebugNotification<const GNScreen&>;
    using ButtonEvent = GNDebugNotification<const GNButton&>;
    using ToggleEvent = GNDebugNotification<const GNToggle&, bool>;

    /// Handlers are added and removed with Add and Remove on these.
    virtual ScreenEvent& OnShowScreen() = 0;
    virtual ScreenEvent& OnCloseScreen() = 0;
    virtual ScreenEvent& OnScreenShown() = 0;
    virtual ScreenEvent& OnScreenClosed() = 0;
    virtual ButtonEvent& OnButtonClick() = 0;
    virtual ToggleEvent& OnToggleClick() = 0;

    /// For a none screen: whether any screen has registered. Otherwise: a screen has
    /// registered, this one is registered, and its root still exists.
    virtual bool IsLoaded(const GNScreen& screen) const = 0;
    /// State Showing, then OnShowScreen; nothing for a none or unregistered screen.
    virtual void ShowScreen(const GNScreen& screen) = 0;
    /// State Closing, then OnCloseScreen; nothing for a none or unregistered screen.
    virtual void CloseScreen(const GNScreen& screen) = 0;
    /// The recorded state; Closed for an unregistered screen.
    virtual GNScreenState GetScreenState(const GNScreen& screen) const = 0;
    /// The registered root, or null.
    virtual engine::GameObject* GetScreenRootGO(const GNScreen& screen) const = 0;
    /// The `id`-th registered widget of the button (0-based, registration order), or null.
    virtual engine::ui::RectTransform* GetButton(const GNButton& button, int id) const = 0;
    /// The button's data from the UI database when it is a T; a fresh empty T for a button
    /// the database does not list. Needs the database (GNUIService::Init).
    template <class T>
    std::shared_ptr<T> GetButtonData(const GNButton& button) const {
        if (const GNButtonContainer* container = FindButtonContainer(button)) {
            return std::dynamic_pointer_cast<T>(container->buttonData);
        }
        return std::make_shared<T>();
    }

    /// Marks the service loaded; the screen becomes Closed with `root` (replacing any earlier).
    virtual void Register(const GNScreen& screen, engine::GameObject& root) = 0;
    /// Forgets the screen's state and root.
    virtual void Unregister(const GNScreen& screen) = 0;
    /// Appends the widget to the button's list.
    virtual void Register(const GNButton& gnButton, engine::ui::RectTransform& button) = 0;
    /// Removes the widget; the button goes altogether with fewer than two widgets listed.
    virtual void Unregister(const GNButton& gnButton, engine::ui::RectTransform& button) = 0;

    /// Unless none: state Shown, then OnScreenShown.
    virtual void ScreenShownCallback(const GNScreen& screen) = 0;
    /// Unless none: state Closed, then OnScreenClosed.
    virtual void ScreenClosedCallback(const GNScreen& screen) = 0;
    /// Unless none: OnButtonClick.
    virtual void ButtonClickCallback(const GNButton& button) = 0;
    /// Unless none: OnToggleClick.
    virtual void ToggleClickCallback(const GNToggle& toggle, bool value) = 0;

    /// The service bound in `container`; throws std::logic_error when there is none (graph
    /// tasks resolve it this way in their Init).
    static IGNUIService& From(const IGNContainer* container);

protected:
    /// The first container of the UI database with the button's id, or null.
    virtual const GNButtonContainer* FindButtonContainer(const GNButton& button) const = 0;
};

}  // namespace Gannet
