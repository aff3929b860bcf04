/*
 * Turns the Escape key into a click on the button of the same object. Awake finds the button, its
 * view and the graph's keyboard; Update compares the key with its state at the previous update.
 */
#include "Client/Views/EscapeButtonView.h"

#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gannet/UI/ButtonView.h"

#include <stdexcept>

namespace Client {

void EscapeButtonView::Awake() {
    button_ = gameObject().GetComponent<engine::ui::Button>();
    buttonView_ = gameObject().GetComponent<Gannet::ButtonView>();
    if (!button_ || !buttonView_) {
        throw std::logic_error("escape button '" + engine::Excerpt(gameObject().name()) +
                               "': the object has no Button and ButtonView");
    }
    keyboard_ = &engine::Runtime::Of(graph()).keyboard;
}

void EscapeButtonView::Update() {
    const bool down = keyboard_ && keyboard_->IsDown(engine::Key::Escape);
    // On the press alone: a held key clicks once.
    if (down && !wasDown_ && button_->IsInteractable()) {
        buttonView_->OnButtonClick();
    }
    // Stored even when the button refuses input, so a key already held when it becomes
    // interactable does not click.
    wasDown_ = down;
}

}  // namespace Client
