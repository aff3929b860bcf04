#pragma once
// The base of every screen view: a view on a canvas that is one screen of the screen service.
// When injected it registers its screen with its own object as the root (the screen starts
// Closed) and listens to the service's four screen events, calling its hooks for its own
// screen only; when destroyed it unregisters the screen and stops listening.
//
// The shown and closed hooks run from the service's own events, so they must not report shown
// or closed back (ScreenShownCallback, ScreenClosedCallback): that would call them again
// without end.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/UI/IGNUIService.h"

namespace Gannet {

class GNScreenView : public GNView {
    GN_TYPE(GNScreenView, GNView)
public:
    static void DescribeInjection(GNInjection<GNScreenView>& injection) {
        injection.Method(&GNScreenView::_InitializeScreenInternal);
    }

    engine::ui::Canvas* Canvas() const { return _canvas; }
    const GNScreen& Screen() const { return _screen; }
    /// Which screen the view is, for views made in code; before the view is injected.
    void SetScreen(const GNScreen& screen) { _screen = screen; }
    /// The service's state for the screen; Closed before injection.
    GNScreenState State() const;

    /// Asks the service for this view's screen.
    void ShowScreen();
    void CloseScreen();
    /// Reports this view's screen as shown or closed; never from the shown and closed hooks.
    void ScreenShownCallback();
    void ScreenClosedCallback();

    /// Only the first call counts.
    void _InitializeScreenInternal(IGNUIService* uiService);

protected:
    GNScreenView() = default;
    /// A copy (a clone of a template) has not been injected.
    GNScreenView(const GNScreenView& other)
        : GNObject(other), IGNInjectable(other), GNView(other), _screen(other._screen) {}

    template <class T>
    static void DescribeScreenFields(engine::FieldList<T>& fields) {
        fields.Field("_screen", &GNScreenView::_screen);
    }

    void PreInit() override;
    void OnDestroy() override;

    virtual void OnShowScreen() = 0;
    virtual void OnScreenShown() = 0;
    virtual void OnCloseScreen() = 0;
    virtual void OnScreenClosed() = 0;

    IGNUIService* _uiServiceInternal = nullptr;

private:
    GNScreen _screen = GNNone<GNScreen>();
    engine::ui::Canvas* _canvas = nullptr;
    int _onShow = 0;
    int _onShown = 0;
    int _onClose = 0;
    int _onClosed = 0;
};

}  // namespace Gannet
