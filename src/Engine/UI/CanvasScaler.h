#pragma once
// Sets the scale factor of the canvas on its object from the screen's size, so that a layout
// made for one resolution fits others.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec2.hpp>

namespace engine::ui {

enum class ScaleMode {
    /// The factor is `scaleFactor`, whatever the screen.
    ConstantPixelSize,
    /// The factor follows the screen's size against `referenceResolution`.
    ScaleWithScreenSize,
};

enum class ScreenMatchMode {
    /// Between matching the width (0) and the height (1), by `matchWidthOrHeight`, blended in
    /// log space so that doubling one side doubles the factor.
    MatchWidthOrHeight,
    /// The smaller of the width and height ratios: the whole reference area stays visible.
    Expand,
    /// The larger ratio: the reference area fills the screen, cut on one side.
    Shrink,
};

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// ConstantPixelSize: screen pixels per canvas unit.
    float scaleFactor = 1.0f;
    /// ScaleWithScreenSize: the resolution the layout was made for.
    glm::vec2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;

    /// The scale factor for a screen of this size in pixels; 1 when the values give none above
    /// 0 (a zero-sized screen, or values set wrongly from code).
    float ScaleFactorFor(glm::vec2 screenSize) const;

    static void DescribeFields(FieldList<CanvasScaler>& fields);

protected:
    /// Checks the authored values; a bad one is logged and replaced by its default.
    void Awake() override;
};

}  // namespace engine::ui
