/*
 * Converts an identifier holder to and from JSON. A GUID generated on writing is stored in the
 * holder itself, so later writes repeat the same id.
 */
#include "Gannet/Core/GNTypeContainer.h"

#include "Gannet/Core/GNGuid.h"
#include "Gannet/Core/GNType.h"

#include <nlohmann/json.hpp>

namespace Gannet {

void GNTypeContainer::OnBeforeSerialize() {
    if (GNType::IsEmptyId(_id)) {
        _id = GNGuid::NewGuid().ToString();
    }
}

nlohmann::json GNTypeContainer::ToJson() {
    OnBeforeSerialize();
    return nlohmann::json{{"_name", _name}, {"_id", _id}};
}

void from_json(const nlohmann::json& json, GNTypeContainer& container) {
    container._name = json.value("_name", std::string());
    container._id = json.value("_id", std::string());
}

}  // namespace Gannet
