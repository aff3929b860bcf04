#pragma once
// An identifier holder of a database with nothing but its name and id (a tag, an event, a
// button, a toggle), read strictly: a key other than "_name" and "_id" is an error.

#include "Gannet/Core/GNDataJson.h"
#include "Gannet/Core/GNTypeContainer.h"

#include <nlohmann/json.hpp>

namespace Gannet {

class GNDataItem : public GNTypeContainer {
public:
    using GNTypeContainer::GNTypeContainer;

private:
    friend void from_json(const nlohmann::json& json, GNDataItem& item) {
        static_cast<GNTypeContainer&>(item) = GNReadTypeContainer(json, {});
    }
};

}  // namespace Gannet
