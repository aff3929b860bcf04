/*
 * Converts between Location values and the names graph files use; ReadLocation compares the text
 * with LocationName of each listed value, so both directions share one spelling.
 */
#include "Client/Graphs/Buyer/Location.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace Client {

namespace {

// A new Location must be added here too, or ReadLocation refuses its name.
constexpr std::array<Location, 4> kLocations{Location::None, Location::Bar, Location::Beach,
                                             Location::Lounger};

}  // namespace

std::string_view LocationName(Location location) {
    switch (location) {
        case Location::Bar:
            return "Bar";
        case Location::Beach:
            return "Beach";
        case Location::Lounger:
            return "Lounger";
        case Location::None:
            break;
    }
    return "None";
}

Location ReadLocation(const nlohmann::json& json) {
    // get_ref throws the JSON library's own error on a non-string, so the type is tested first and
    // a number such as 1 ends in FieldError.
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        for (const Location location : kLocations) {
            if (LocationName(location) == name) {
                return location;
            }
        }
    }
    throw engine::FieldError("expected a location (None, Bar, Beach or Lounger), got " +
                             engine::Excerpt(json.dump()));
}

}  // namespace Client
