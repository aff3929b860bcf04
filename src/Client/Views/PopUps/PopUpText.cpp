/*
 * Turns numbers and tag names into pop-up label text.
 */
#include "Client/Views/PopUps/PopUpText.h"

#include <fmt/format.h>

namespace Client {

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

std::string_view ShortTagName(std::string_view name) {
    // Only the first slash splits: "A/B/C" gives "B/C".
    const std::size_t slash = name.find('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace Client
