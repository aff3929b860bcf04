#pragma once
// The JSON string form of a tag: its id, an underscore and its full name
// ("3f1c..._Items/Cash"). Offered for JSON settings; the game's stored data names tags by
// their full name instead.

#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json_fwd.hpp>

namespace Gannet {

class GNTagConverter {
public:
    /// The string "<id>_<name>".
    static nlohmann::json Write(const GNTag& tag);
    /// Splits the string at underscores: the first part is the id, the second the name (a
    /// name holding an underscore is cut there). Throws GNDataError for a value that is not
    /// a string or has no underscore.
    static GNTag Read(const nlohmann::json& json);
};

}  // namespace Gannet
