#pragma once
// A push button: a click (a press and a release over it) calls its listeners while it is
// interactable.

#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    static void DescribeFields(FieldList<Button>& fields);

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine::ui
