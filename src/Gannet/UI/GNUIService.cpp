/*
 * Keeps screen states, screen roots and button rectangles in maps keyed by identifier, and
 * announces changes through events. Showing, closing and both reports go through Move, which
 * ignores unregistered screens. No state advances by itself: after ShowScreen a screen stays
 * Showing until ScreenShownCallback reports it. The maps do not own the objects they point to.
 */
#include "Gannet/UI/GNUIService.h"

#include "Engine/Scene/GameObject.h"

#include <algorithm>

namespace Gannet {

bool GNUIService::IsLoaded(const GNScreen& screen) const {
    if (screen.IsNone()) {
        // For the none screen the answer is whether any screen has ever registered, as Unregister
        // does not clear the flag.
        return _isLoaded;
    }
    const auto root = _screenRoots.find(screen);
    return _isLoaded && _screenStates.contains(screen) && root != _screenRoots.end() &&
           root->second && !root->second->destroyRequested();
}

// The previous state is not compared, so showing a screen that is already Shown sets it back to
// Showing and raises the event again.
bool GNUIService::Move(const GNScreen& screen, GNScreenState state, const ScreenEvent& event) {
    if (screen.IsNone()) {
        return false;
    }
    const auto entry = _screenStates.find(screen);
    if (entry == _screenStates.end()) {
        return false;
    }
    // Set before raising, so that handlers calling GetScreenState see the new state. The iterator
    // is not used after Raise, because a handler that registers or unregisters screens could
    // invalidate it.
    entry->second = state;
    event.Raise(screen);
    return true;
}

void GNUIService::ShowScreen(const GNScreen& screen) {
    Move(screen, GNScreenState::Showing, _onShowScreen);
}

void GNUIService::CloseScreen(const GNScreen& screen) {
    Move(screen, GNScreenState::Closing, _onCloseScreen);
}

GNScreenState GNUIService::GetScreenState(const GNScreen& screen) const {
    const auto entry = _screenStates.find(screen);
    return entry == _screenStates.end() ? GNScreenState::Closed : entry->second;
}

engine::GameObject* GNUIService::GetScreenRootGO(const GNScreen& screen) const {
    const auto root = _screenRoots.find(screen);
    return root == _screenRoots.end() ? nullptr : root->second;
}

engine::ui::RectTransform* GNUIService::GetButton(const GNButton& button, int id) const {
    const auto widgets = _buttonsMap.find(button);
    // id is a position among the rectangles sharing this identifier, in order of registration:
    // with two of them, 0 and 1 are found, while 2 and -1 give null.
    if (widgets == _buttonsMap.end() || id < 0 || id >= static_cast<int>(widgets->second.size())) {
        return nullptr;
    }
    return widgets->second[static_cast<std::size_t>(id)];
}

void GNUIService::Register(const GNScreen& screen, engine::GameObject& root) {
    _isLoaded = true;
    // Registering a screen again replaces its root and puts its state back to Closed, without
    // raising an event.
    _screenStates[screen] = GNScreenState::Closed;
    _screenRoots[screen] = &root;
}

void GNUIService::Unregister(const GNScreen& screen) {
    _screenStates.erase(screen);
    _screenRoots.erase(screen);
}

void GNUIService::Register(const GNButton& gnButton, engine::ui::RectTransform& button) {
    _buttonsMap[gnButton].push_back(&button);
}

void GNUIService::Unregister(const GNButton& gnButton, engine::ui::RectTransform& button) {
    const auto widgets = _buttonsMap.find(gnButton);
    if (widgets == _buttonsMap.end()) {
        return;
    }
    if (widgets->second.size() < 2) {
        _buttonsMap.erase(widgets);
        return;
    }
    // Later rectangles move down one place, so an id used with GetButton before this may now name
    // another widget.
    std::erase(widgets->second, &button);
}

void GNUIService::ScreenShownCallback(const GNScreen& screen) {
    Move(screen, GNScreenState::Shown, _onScreenShown);
}

void GNUIService::ScreenClosedCallback(const GNScreen& screen) {
    Move(screen, GNScreenState::Closed, _onScreenClosed);
}

void GNUIService::ButtonClickCallback(const GNButton& button) {
    // A button whose identifier was left at none raises no event here.
    if (!button.IsNone()) {
        _onButtonClick.Raise(button);
    }
}

void GNUIService::ToggleClickCallback(const GNToggle& toggle, bool value) {
    if (!toggle.IsNone()) {
        _onToggleClick.Raise(toggle, value);
    }
}

const GNButtonContainer* GNUIService::FindButtonContainer(const GNButton& button) const {
    if (!_database) {
        return nullptr;
    }
    for (const GNScreenGroupContainer& group : _database->ScreenGroupsContainers()) {
        for (const GNScreenContainer& screen : group.ScreenContainers()) {
            for (const GNButtonContainer& container : screen.ButtonContainers()) {
                if (container.Id() == button.Id()) {
                    // Points into the database's own vectors, so it is valid only while they stay
                    // unchanged.
                    return &container;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Gannet
