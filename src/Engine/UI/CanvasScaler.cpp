/*
 * Turns a screen size into a canvas scale factor and validates the authored settings it depends
 * on. Awake repairs bad values once. ScaleFactorFor keeps nothing between calls and checks its
 * result again, because the public fields can change after Awake.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/AuthoredValues.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::DescribeFields(FieldList<CanvasScaler>& fields) {
    fields.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

void CanvasScaler::Awake() {
    // A fresh instance supplies the fallbacks, so they stay in step with the header's
    // initialisers.
    const CanvasScaler defaults;
    CheckAuthoredEnum(uiScaleMode, ScaleMode::ScaleWithScreenSize, defaults.uiScaleMode, *this,
                      "CanvasScaler", "uiScaleMode");
    CheckAuthoredEnum(screenMatchMode, ScreenMatchMode::Shrink, defaults.screenMatchMode, *this,
                      "CanvasScaler", "screenMatchMode");
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // rejected too. Infinity passes it and needs the second test.
    if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) {
        LogError("CanvasScaler on '{}': scaleFactor must be above 0, not {}; using {}",
                 gameObject().name(), scaleFactor, defaults.scaleFactor);
        scaleFactor = defaults.scaleFactor;
    }
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) ||
        !std::isfinite(referenceResolution.x) || !std::isfinite(referenceResolution.y)) {
        LogError(
            "CanvasScaler on '{}': referenceResolution must be above 0 on both axes, not "
            "[{}, {}]; using [{}, {}]",
            gameObject().name(), referenceResolution.x, referenceResolution.y,
            defaults.referenceResolution.x, defaults.referenceResolution.y);
        referenceResolution = defaults.referenceResolution;
    }
    // Both bounds are finite, so this one test rejects NaN and the infinities alike.
    if (!(matchWidthOrHeight >= 0.0f && matchWidthOrHeight <= 1.0f)) {
        LogError("CanvasScaler on '{}': matchWidthOrHeight must be from 0 to 1, not {}; using {}",
                 gameObject().name(), matchWidthOrHeight, defaults.matchWidthOrHeight);
        matchWidthOrHeight = defaults.matchWidthOrHeight;
    }
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        const float widthRatio = screenSize.x / referenceResolution.x;
        const float heightRatio = screenSize.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                // For a 1600x600 screen against 800x600 the ratios are 2 and 1. A match of 0.5
                // blends their logs 1 and 0 to 0.5, giving a factor of about 1.41, where a plain
                // average would give 1.5.
                factor = std::exp2(std::lerp(std::log2(widthRatio), std::log2(heightRatio), match));
                break;
            }
            // For a 1600x900 screen against 800x600 the ratios are 2 and 1.5, so Expand gives 1.5
            // and Shrink 2.
            case ScreenMatchMode::Expand:
                factor = std::min(widthRatio, heightRatio);
                break;
            case ScreenMatchMode::Shrink:
                factor = std::max(widthRatio, heightRatio);
                break;
        }
    }
    // Catches the zero, infinite or NaN factors that a zero screen side or reference side can
    // produce above.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

}  // namespace engine::ui
