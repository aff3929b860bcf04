/*
 * Fills a tag entry through its base part alone, since the type adds no fields.
 */
#include "Gannet/Tags/GNTagContainer.h"

#include "Gannet/Core/GNDataJson.h"

namespace Gannet {

void from_json(const nlohmann::json& json, GNTagContainer& container) {
    static_cast<GNTypeContainer&>(container) = GNReadTypeContainer(json, {});
}

}  // namespace Gannet
