/*
 * Keeps a text at one item's count while its screen is shown. Init subscribes to the show and
 * close events until OnDestroy; showing the screen adds a subscription to item updates, which
 * closing or destruction removes. The id in _onItemUpdate also tells whether the view is
 * following.
 */
#include "Client/Views/ItemElementView.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>
#include <string>

namespace Client {

void ItemElementView::Init() {
    GNView::Init();
    if (!_uiService || !_itemService) {
        throw std::logic_error("item element '" + engine::Excerpt(gameObject().name()) +
                               "': no screen or item service is bound");
    }
    _onShow = _uiService->OnShowScreen().Add(
        [this](const Gannet::GNScreen& shown) { OnShowScreen(shown); });
    _onClose = _uiService->OnCloseScreen().Add(
        [this](const Gannet::GNScreen& closed) { OnCloseScreen(closed); });
}

void ItemElementView::OnDestroy() {
    // Without a screen service Init threw before subscribing, so there is nothing to undo.
    if (!_uiService) {
        return;
    }
    StopFollowing();
    _uiService->OnShowScreen().Remove(_onShow);
    _uiService->OnCloseScreen().Remove(_onClose);
}

void ItemElementView::OnShowScreen(const Gannet::GNScreen& shown) {
    if (shown != screen) {
        return;
    }
    // A second show does not follow twice.
    if (_onItemUpdate == 0) {
        _onItemUpdate =
            _itemService->OnItemUpdate().Add([this](const Gannet::GNTag& tag) { UpdateView(tag); });
    }
    // Passing the view's own tag meets the test in UpdateView, so the count is written without
    // waiting for a change.
    UpdateView(itemTag);
}

void ItemElementView::OnCloseScreen(const Gannet::GNScreen& closed) {
    if (closed == screen) {
        StopFollowing();
    }
}

void ItemElementView::StopFollowing() {
    if (_onItemUpdate != 0) {
        _itemService->OnItemUpdate().Remove(_onItemUpdate);
        // Cleared so that a second stop does nothing and the next show subscribes again.
        _onItemUpdate = 0;
    }
}

void ItemElementView::UpdateView(const Gannet::GNTag& tag) {
    if (tag == itemTag && itemText) {
        itemText->text = std::to_string(_itemService->Get(itemTag));
    }
}

}  // namespace Client
