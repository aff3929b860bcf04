/*
 * Registers an image's fields after those every graphic shares, and repairs its authored enums and
 * fill origin when it awakes.
 */
#include "Engine/UI/Image.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/AuthoredValues.h"

namespace engine::ui {

void Image::DescribeFields(FieldList<Image>& fields) {
    DescribeGraphicFields(fields);
    fields.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise);
}

int Image::LastFillOrigin(FillMethod method) {
    return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 1 : 3;
}

void Image::Awake() {
    // Overriding hides the base version, which requires the RectTransform, so it is called
    // explicitly.
    Graphic::Awake();
    const Image defaults;
    CheckAuthoredEnum(type, ImageType::Filled, defaults.type, *this, "Image", "type");
    CheckAuthoredEnum(fillMethod, FillMethod::Radial360, defaults.fillMethod, *this, "Image",
                      "fillMethod");
    // Must follow the fillMethod check, since the limit depends on the method: an origin of 3 is
    // kept for Radial90 but becomes 0 for Horizontal.
    if (fillOrigin < 0 || fillOrigin > LastFillOrigin(fillMethod)) {
        LogError(
            "Image on '{}': fillOrigin must be from 0 to {} for its fill method, not {}; "
            "using 0",
            gameObject().name(), LastFillOrigin(fillMethod), fillOrigin);
        fillOrigin = 0;
    }
}

}  // namespace engine::ui
