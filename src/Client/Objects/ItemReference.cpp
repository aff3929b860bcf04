/*
 * Builds the concrete item behind a reference from JSON, choosing the class by its "type" text.
 */
#include "Client/Objects/ItemReference.h"

#include "Client/Objects/ValueItem.h"
#include "Engine/Core/Excerpt.h"
#include "Gannet/Core/GNDataError.h"

#include <string>

namespace Client {

void from_json(const nlohmann::json& json, ItemReference& reference) {
    if (!json.is_object()) {
        throw Gannet::GNDataError(": expected an item object with a \"type\"");
    }
    const auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
        throw Gannet::GNDataError(".type: expected the item's class name as text");
    }
    // The comparison is exact, so a different letter case counts as unknown.
    if (type->get<std::string>() != ValueItem::kTypeName) {
        throw Gannet::GNDataError(".type: unknown item class \"" +
                                  engine::Excerpt(type->get<std::string>()) + "\"");
    }
    auto item = std::make_unique<ValueItem>();
    // Fills a local item first: if this throws, the reference keeps what it held before.
    from_json(json, *item);
    reference.item_ = std::move(item);
}

}  // namespace Client
