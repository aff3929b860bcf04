#pragma once
// The screen service (see IGNUIService for the contract). Bound under IGNUIService by the
// context root, which hands it the UI database itself: the service is not injectable.
//
// A registered root must stay alive while registered; screen views unregister theirs when
// they are destroyed.

#include "Gannet/Core/GNInjection.h"
#include "Gannet/UI/GNUIDatabase.h"
#include "Gannet/UI/IGNUIService.h"

#include <unordered_map>
#include <vector>

namespace Gannet {

class GNUIService : public IGNUIService {
    GN_TYPE(GNUIService, IGNUIService)
public:
    /// Keeps `database` (not owned; null for none) for GetButtonData.
    void Init(GNUIDatabase* database) { _database = database; }

    static void DescribeInjection(GNInjection<GNUIService>& injection) {
        injection.Method(&GNUIService::Init);
    }

    ScreenEvent& OnShowScreen() override { return _onShowScreen; }
    ScreenEvent& OnCloseScreen() override { return _onCloseScreen; }
    ScreenEvent& OnScreenShown() override { return _onScreenShown; }
    ScreenEvent& OnScreenClosed() override { return _onScreenClosed; }
    ButtonEvent& OnButtonClick() override { return _onButtonClick; }
    ToggleEvent& OnToggleClick() override { return _onToggleClick; }

    bool IsLoaded(const GNScreen& screen) const override;
    void ShowScreen(const GNScreen& screen) override;
    void CloseScreen(const GNScreen& screen) override;
    GNScreenState GetScreenState(const GNScreen& screen) const override;
    engine::GameObject* GetScreenRootGO(const GNScreen& screen) const override;
    engine::ui::RectTransform* GetButton(const GNButton& button, int id) const override;

    void Register(const GNScreen& screen, engine::GameObject& root) override;
    void Unregister(const GNScreen& screen) override;
    void Register(const GNButton& gnButton, engine::ui::RectTransform& button) override;
    void Unregister(const GNButton& gnButton, engine::ui::RectTransform& button) override;

    void ScreenShownCallback(const GNScreen& screen) override;
    void ScreenClosedCallback(const GNScreen& screen) override;
    void ButtonClickCallback(const GNButton& button) override;
    void ToggleClickCallback(const GNToggle& toggle, bool value) override;

    /// Every registered screen with its state, for the state report.
    const std::unordered_map<GNScreen, GNScreenState>& ScreenStates() const {
        return _screenStates;
    }

protected:
    const GNButtonContainer* FindButtonContainer(const GNButton& button) const override;

private:
    // Sets a registered screen's state and raises `event`; false (nothing done) otherwise.
    bool Move(const GNScreen& screen, GNScreenState state, const ScreenEvent& event);

    GNUIDatabase* _database = nullptr;
    ScreenEvent _onShowScreen;
    ScreenEvent _onCloseScreen;
    ScreenEvent _onScreenShown;
    ScreenEvent _onScreenClosed;
    ButtonEvent _onButtonClick;
    ToggleEvent _onToggleClick;
    std::unordered_map<GNScreen, GNScreenState> _screenStates;
    std::unordered_map<GNScreen, engine::GameObject*> _screenRoots;
    std::unordered_map<GNButton, std::vector<engine::ui::RectTransform*>> _buttonsMap;
    bool _isLoaded = false;
};

}  // namespace Gannet
