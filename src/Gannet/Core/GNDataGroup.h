#pragma once
// A group of a database: an identifier holder with its items in order, the items written
// under the key ItemsKey ({"_name", "_id", "_tags": [...]}). Each database names its own:
//
//     class GNTagsGroupContainer : public GNDataGroup<GNTagContainer, "_tags"> { ... };
//
// Also the helpers that turn groups into constants-table entries.

#include "Gannet/Core/GNDataJson.h"
#include "Gannet/Core/GNTypeContainer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Gannet {

/// A JSON key as a template argument.
template <std::size_t N>
struct GNDataKey {
    constexpr GNDataKey(const char (&key)[N]) { std::copy_n(key, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
    char text[N];
};

template <class Item, GNDataKey ItemsKey>
class GNDataGroup : public GNTypeContainer {
public:
    GNDataGroup() = default;
    GNDataGroup(std::string name, std::string id, std::vector<Item> items)
        : GNTypeContainer(std::move(name), std::move(id)), items_(std::move(items)) {}

    /// The group's items, in database order.
    const std::vector<Item>& Items() const { return items_; }

    /// The holder and its items, after giving each one without an id a fresh GUID.
    nlohmann::json ToJson() {
        nlohmann::json json = GNTypeContainer::ToJson();
        json[ItemsKey.View()] = GNToJson(items_);
        return json;
    }

private:
    std::vector<Item> items_;

    friend void from_json(const nlohmann::json& json, GNDataGroup& group) {
        static_cast<GNTypeContainer&>(group) = GNReadTypeContainer(json, {ItemsKey.View()});
        GNReadKey(json, ItemsKey.View(), group.items_);
    }
};

/// Appends one entry per item of every group, in order: the item's id and
/// `prefix` + group name + "/" + item name.
template <class Group>
void GNAppendGroupItems(std::vector<std::pair<std::string, std::string>>& properties,
                        const std::vector<Group>& groups, const std::string& prefix = {}) {
    for (const Group& group : groups) {
        for (const auto& item : group.Items()) {
            properties.emplace_back(item.Id(), prefix + group.Name() + "/" + item.Name());
        }
    }
}

/// Appends one entry per group, in order: its id and its name.
template <class Group>
void GNAppendGroups(std::vector<std::pair<std::string, std::string>>& properties,
                    const std::vector<Group>& groups) {
    for (const Group& group : groups) {
        properties.emplace_back(group.Id(), group.Name());
    }
}

}  // namespace Gannet
