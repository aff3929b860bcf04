#pragma once
// Where a visitor decided to go; its behaviour graph branches on it. Graph files write it by
// name ("Bar").

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace Client {

enum class Location : std::int32_t { None = 0, Bar = 1, Beach = 2, Lounger = 3 };

std::string_view LocationName(Location location);
/// The location named by `json`. Throws engine::FieldError for anything else.
Location ReadLocation(const nlohmann::json& json);

}  // namespace Client
