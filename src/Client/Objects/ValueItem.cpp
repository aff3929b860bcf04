/*
 * Writes a ValueItem to JSON and fills one from JSON, using the same set of keys both ways.
 * Reading refuses unknown keys first, then requires a usable tag, and only then takes the optional
 * values, which keep what the item already holds when their key is absent. A new field has to be
 * added to the writer, to the list of accepted keys and to the reads.
 */
#include "Client/Objects/ValueItem.h"

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNDataJson.h"

namespace Client {

nlohmann::json ValueItem::ToJson() const {
    // The keys here must stay within the list from_json accepts, or a written item could not be
    // read back. An item whose tag is still none is written with a null "itemTag", which from_json
    // refuses.
    return nlohmann::json{{"type", kTypeName}, {"itemTag", WriteDataIdentifier(itemTag)},
                          {"count", count},    {"prefab", WriteDataIdentifier(prefab)},
                          {"icon", icon},      {"isUnlock", isUnlock}};
}

void from_json(const nlohmann::json& json, ValueItem& item) {
    // "type" is listed so that it is accepted, although its value is not looked at here.
    Gannet::GNCheckRecord(json, {"type", "itemTag", "count", "prefab", "icon", "isUnlock"});
    // A missing key leaves the tag untouched, and a new item's tag is none, so the check below
    // catches an absent "itemTag" as well as a null one.
    ReadIdentifierKey(json, "itemTag", item.itemTag);
    // The tag's name is the item's key in the save.
    if (item.itemTag.IsNone() || item.itemTag.Name().empty()) {
        throw Gannet::GNDataError(".itemTag: an item needs a tag with an id and a name");
    }
    // The item is filled in place: if this or a later read throws, the values read before it stay
    // changed, so a caller should drop the item after an error.
    Gannet::GNReadKey(json, "count", item.count);
    ReadIdentifierKey(json, "prefab", item.prefab);
    Gannet::GNReadKey(json, "icon", item.icon);
    Gannet::GNReadKey(json, "isUnlock", item.isUnlock);
}

}  // namespace Client
