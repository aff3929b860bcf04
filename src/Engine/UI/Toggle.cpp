/*
 * Holds an on/off state and keeps the optional graphic's enabled flag equal to it. Awake applies
 * the loaded state without raising the event.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"

namespace engine::ui {

void Toggle::DescribeFields(FieldList<Toggle>& fields) {
    DescribeSelectableFields(fields);
    fields.Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // The state and graphic are updated before listeners run, so a listener that sets the same
    // value again stops at the check above.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (graphic) {
        graphic->SetEnabled(isOn_);
    }
}

}  // namespace engine::ui
