#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or dragging along it while
// it is interactable. The fill rectangle's anchors stretch to the value and the handle's sit at
// it; a press maps to a value across the fill's parent (the fill area), else the handle's
// parent, else the slider's own rectangle.

#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

#include <glm/vec2.hpp>

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    /// Called with the new value whenever it changes (not by SetValueWithoutNotify).
    UiEvent<float> onValueChanged;
    /// Optional: stretched from the start to the value.
    RectTransform* fillRect = nullptr;
    /// Optional: placed at the value.
    RectTransform* handleRect = nullptr;

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// Both ends; the value is clamped into the new range (and its listeners told when that
    /// moves it). Throws std::invalid_argument unless both are finite.
    void SetRange(float minValue, float maxValue);
    /// Values are rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    /// Clamped to the range (and rounded with wholeNumbers). NaN is ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    static void DescribeFields(FieldList<Slider>& fields);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    /// Checks the authored values, clamps the value and places the fill and the handle.
    void Awake() override;

private:
    // Sets the value without telling anyone; true when it changed.
    bool Assign(float value);
    float Clamped(float value) const;
    void SetFromPointer(glm::vec2 screenPosition);
    void UpdateVisuals();

    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine::ui
