#pragma once
// The lines the place notifications show over the first visitor of a queue.

#include <string_view>

namespace Client::NotificationTexts {

/// The lounger counter has no lounger in stock.
inline constexpr std::string_view kNoSunbeds = "No Sunbeds!";
/// The beach holds as many visitors as it admits.
inline constexpr std::string_view kBeachCrowded = "The beach is crowded";
/// The beach waits to be cleaned; said rather than crowded when both hold.
inline constexpr std::string_view kBeachFilthy = "The beach is filthy";

}  // namespace Client::NotificationTexts
