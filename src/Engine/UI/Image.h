#pragma once
// A UI image: a sprite (or a plain colour) stretched over the element's rectangle, optionally
// filled only in part, as progress bars and timers are.
//
// fillOrigin, by fillMethod: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left, 2 top,
// 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.

#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiDrawList.h"

#include <string>

namespace engine::ui {

enum class ImageType { Simple, Filled };

class Image : public Graphic {
public:
    /// The sprite's asset key; empty for a plain colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// See the banner.
    int fillOrigin = 0;
    /// The part shown when filled, clamped to 0..1 where it is used.
    float fillAmount = 1.0f;
    /// Radial fills only: the fill grows clockwise.
    bool fillClockwise = true;

    /// The largest fillOrigin `method` has.
    static int LastFillOrigin(FillMethod method);

    static void DescribeFields(FieldList<Image>& fields);

protected:
    /// Checks the authored values; a bad one is logged and replaced by its default.
    void Awake() override;
};

}  // namespace engine::ui
