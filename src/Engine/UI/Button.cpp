/*
 * Passes a pointer click on to the button's listeners, but only while it is interactable.
 */
#include "Engine/UI/Button.h"

namespace engine::ui {

void Button::DescribeFields(FieldList<Button>& fields) {
    DescribeSelectableFields(fields);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace engine::ui
