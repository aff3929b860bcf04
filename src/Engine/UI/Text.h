#pragma once
// A UI text label: one run of UTF-8 text laid out by the renderer inside the element's
// rectangle, with the font size in canvas units.

#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiDrawList.h"

#include <string>

namespace engine::ui {

class Text : public Graphic {
public:
    std::string text;
    /// Canvas units; the canvas's scale factor and the element's scale apply when drawn.
    float fontSize = 24.0f;
    TextAlignX alignX = TextAlignX::Center;
    TextAlignY alignY = TextAlignY::Middle;

    static void DescribeFields(FieldList<Text>& fields);

protected:
    /// Checks the authored values; a bad one is logged and replaced by its default.
    void Awake() override;
};

}  // namespace engine::ui
