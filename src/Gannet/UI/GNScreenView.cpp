/*
 * Passes a view's requests and reports to the screen service under the view's own identifier, and
 * turns the service's events back into virtual hook calls. Until injection links the two, the
 * forwarding methods do nothing. ShowScreen reaches the view's OnShowScreen hook only through the
 * service's event, not directly.
 */
#include "Gannet/UI/GNScreenView.h"

#include "Engine/Scene/GameObject.h"

namespace Gannet {

GNScreenState GNScreenView::State() const {
    return _uiServiceInternal ? _uiServiceInternal->GetScreenState(_screen) : GNScreenState::Closed;
}

void GNScreenView::ShowScreen() {
    if (_uiServiceInternal) {
        _uiServiceInternal->ShowScreen(_screen);
    }
}

void GNScreenView::CloseScreen() {
    if (_uiServiceInternal) {
        _uiServiceInternal->CloseScreen(_screen);
    }
}

void GNScreenView::ScreenShownCallback() {
    if (_uiServiceInternal) {
        _uiServiceInternal->ScreenShownCallback(_screen);
    }
}

void GNScreenView::ScreenClosedCallback() {
    if (_uiServiceInternal) {
        _uiServiceInternal->ScreenClosedCallback(_screen);
    }
}

void GNScreenView::_InitializeScreenInternal(IGNUIService* uiService) {
    if (_uiServiceInternal || !uiService) {
        return;
    }
    _uiServiceInternal = uiService;
    // _screen must be final by now: the handlers compare against it, and OnDestroy unregisters
    // whatever it holds then.
    uiService->Register(_screen, gameObject());
    // Every view hears every screen's events and keeps its own.
    const auto mine = [this](void (GNScreenView::*hook)()) {
        // The inner lambda copies hook, since the outer parameter is gone when an event fires.
        // Calling through the member pointer still dispatches virtually, so the derived view's
        // override runs.
        return [this, hook](const GNScreen& screen) {
            if (screen == _screen) {
                (this->*hook)();
            }
        };
    };
    _onShow = uiService->OnShowScreen().Add(mine(&GNScreenView::OnShowScreen));
    _onClose = uiService->OnCloseScreen().Add(mine(&GNScreenView::OnCloseScreen));
    _onShown = uiService->OnScreenShown().Add(mine(&GNScreenView::OnScreenShown));
    _onClosed = uiService->OnScreenClosed().Add(mine(&GNScreenView::OnScreenClosed));
}

void GNScreenView::PreInit() {
    GNView::PreInit();
    _canvas = gameObject().GetComponent<engine::ui::Canvas>();
}

void GNScreenView::OnDestroy() {
    if (!_uiServiceInternal) {
        return;
    }
    _uiServiceInternal->Unregister(_screen);
    // The handlers capture this; one left behind would call into a destroyed view at the next
    // event.
    _uiServiceInternal->OnShowScreen().Remove(_onShow);
    _uiServiceInternal->OnCloseScreen().Remove(_onClose);
    _uiServiceInternal->OnScreenShown().Remove(_onShown);
    _uiServiceInternal->OnScreenClosed().Remove(_onClosed);
}

}  // namespace Gannet
