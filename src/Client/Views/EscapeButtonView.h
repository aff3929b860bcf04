#pragma once
// The keyboard's way out of a pop-up: pressing Escape clicks the button on this object (a close
// button), as a pointer would, while that button takes input, that is while its pop-up is open.

#include "Engine/Input/Input.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Gannet {
class ButtonView;
}

namespace engine::ui {
class Button;
}

namespace Client {

class EscapeButtonView : public engine::Component {
public:
    EscapeButtonView() = default;
    EscapeButtonView(const EscapeButtonView& other) : engine::Component(other) {}

protected:
    void Awake() override;
    void Update() override;

private:
    const engine::Keyboard* keyboard_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    Gannet::ButtonView* buttonView_ = nullptr;
    bool wasDown_ = false;
};

}  // namespace Client
