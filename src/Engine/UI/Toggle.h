#pragma once
// An on/off switch: a click flips it while it is interactable. Its graphic (a check mark) is
// enabled exactly while it is on.

#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine::ui {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Called with the new value whenever it changes (not by SetIsOnWithoutNotify).
    UiEvent<bool> onValueChanged;
    /// Shown while on; optional.
    Graphic* graphic = nullptr;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    static void DescribeFields(FieldList<Toggle>& fields);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine::ui
