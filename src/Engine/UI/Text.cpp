/*
 * Lists a label's scene-file fields and repairs bad ones when the component awakes. The fields are
 * public and are checked in Awake alone, so values assigned later go unchecked.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/AuthoredValues.h"

#include <cmath>

namespace engine::ui {

void Text::DescribeFields(FieldList<Text>& fields) {
    DescribeGraphicFields(fields);
    fields.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignX", &Text::alignX)
        .Field("alignY", &Text::alignY);
}

void Text::Awake() {
    Graphic::Awake();
    const Text defaults;
    CheckAuthoredEnum(alignX, TextAlignX::Right, defaults.alignX, *this, "Text", "alignX");
    CheckAuthoredEnum(alignY, TextAlignY::Bottom, defaults.alignY, *this, "Text", "alignY");
    // The negated comparison also catches NaN, which fails every ordering test; isfinite adds
    // infinity.
    if (!(fontSize > 0.0f) || !std::isfinite(fontSize)) {
        LogError("Text on '{}': fontSize must be above 0, not {}; using {}", gameObject().name(),
                 fontSize, defaults.fontSize);
        fontSize = defaults.fontSize;
    }
}

}  // namespace engine::ui
