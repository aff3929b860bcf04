/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and the handle. Pointer
 * input becomes a fraction of the slider area, then a value, and goes through SetValue like a call
 * from code. Assign is the common step behind the value setters: it clamps, stores and redraws,
 * and its result tells SetValue whether to raise the event. Awake repairs authored values first
 * and raises no event.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/AuthoredValues.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UiParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ui {

namespace {

bool IsVertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

// Local x grows to the right and y upwards, so these two directions start at the rectangle's
// maximum side.
bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::DescribeFields(FieldList<Slider>& fields) {
    DescribeSelectableFields(fields);
    fields.Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
}

void Slider::Awake() {
    Selectable::Awake();
    const Slider defaults;
    CheckAuthoredEnum(direction_, SliderDirection::TopToBottom, defaults.direction_, *this,
                      "Slider", "direction");
    if (!std::isfinite(minValue_) || !std::isfinite(maxValue_)) {
        LogError(
            "Slider on '{}': minValue and maxValue must be finite, not {} and {}; using {} "
            "and {}",
            gameObject().name(), minValue_, maxValue_, defaults.minValue_, defaults.maxValue_);
        minValue_ = defaults.minValue_;
        maxValue_ = defaults.maxValue_;
    }
    // NaN is caught first because clamping would let it through. Writing the field directly keeps
    // listeners from being called during Awake.
    value_ = std::isnan(value_) ? minValue_ : Clamped(value_);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) {
        throw std::invalid_argument("Slider::SetRange: both ends must be finite");
    }
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(value_);
    // Needed even when the value stays put, since its fraction can still change: 5 moves from 0.5
    // to 0.25 when the range 0..10 becomes 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    // Assigning the current value again applies the rounding: 2.6 becomes 3 and listeners are
    // told. Switching rounding off does not bring the 2.6 back.
    SetValue(value_);
}

void Slider::SetValue(float value) {
    if (Assign(value)) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    Assign(value);
}

float Slider::normalizedValue() const {
    // Equal ends would otherwise divide zero by zero.
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    // A fraction outside 0..1 extrapolates here and is then clamped by SetValue.
    SetValue(std::lerp(minValue_, maxValue_, fraction));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data.position);
}

bool Slider::Assign(float value) {
    if (std::isnan(value)) {
        return false;
    }
    const float clamped = Clamped(value);
    if (clamped == value_) {
        return false;
    }
    value_ = clamped;
    UpdateVisuals();
    return true;
}

float Slider::Clamped(float value) const {
    const float clamped =
        std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::SetFromPointer(glm::vec2 screenPosition) {
    if (!IsInteractable()) {
        return;
    }
    // Must follow the same area the fill or handle is anchored in, or the visuals would not line
    // up with the pointer.
    const RectTransform* area = nullptr;
    if (fillRect) {
        area = fillRect->parentRect();
    }
    if (!area && handleRect) {
        area = handleRect->parentRect();
    }
    if (!area) {
        area = RectTransformOf(gameObject());
    }
    glm::vec2 local;
    if (!area || !ScreenPointToLocalPointInRectangle(*area, screenPosition, local)) {
        return;
    }
    const int axis = IsVertical(direction_) ? 1 : 0;
    const Rect& rect = area->rect();
    const float length = rect.size()[axis];
    if (length <= 0.0f) {
        return;
    }
    // In an area 200 wide with its pivot in the middle, local x = 50 gives (50 + 100) / 200 =
    // 0.75, or 0.25 for RightToLeft. Dragging past an end holds the value at that end.
    float fraction = std::clamp((local[axis] - rect.min()[axis]) / length, 0.0f, 1.0f);
    if (IsReversed(direction_)) {
        fraction = 1.0f - fraction;
    }
    SetNormalizedValue(fraction);
}

void Slider::UpdateVisuals() {
    const int axis = IsVertical(direction_) ? 1 : 0;
    const bool reversed = IsReversed(direction_);
    const float fraction = normalizedValue();
    if (fillRect) {
        glm::vec2 min(0.0f, 0.0f);
        glm::vec2 max(1.0f, 1.0f);
        if (reversed) {
            // A reversed fill grows from the far side: a fraction of 0.25 spans anchors 0.75 to 1.
            min[axis] = 1.0f - fraction;
        } else {
            max[axis] = fraction;
        }
        fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        glm::vec2 min = handleRect->anchorMin();
        glm::vec2 max = handleRect->anchorMax();
        // Both anchors meet at the value along the slider, while those across it keep their
        // authored settings.
        min[axis] = max[axis] = reversed ? 1.0f - fraction : fraction;
        handleRect->SetAnchors(min, max);
    }
}

}  // namespace engine::ui
