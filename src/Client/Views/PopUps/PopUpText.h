#pragma once
// How the pop-ups write numbers and names.

#include <string>
#include <string_view>

namespace Client {

/// The shortest text that reads back as `value`: 1.5, 150, 0.25.
std::string FloatText(float value);

/// The part of a tag's name after its first "/" ("Workers/Bar Cashier" gives "Bar Cashier");
/// the whole name when it has none.
std::string_view ShortTagName(std::string_view name);

}  // namespace Client
