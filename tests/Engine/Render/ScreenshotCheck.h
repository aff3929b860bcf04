#pragma once
// Whether a screenshot shows a scene rather than an empty screen: the windowed smoke test's
// checker (this module built with BEACH_SCREENSHOT_CHECK_MAIN, see tests/CMakeLists.txt) and
// its own tests share it.

#include "Engine/Render/ImageFile.h"

#include <string>

namespace engine::render_test {

/// Empty when `image` has more than a few distinct colours and no colour covers nearly all of
/// it; otherwise why it looks blank.
std::string WhyBlank(const Image& image);

}  // namespace engine::render_test
