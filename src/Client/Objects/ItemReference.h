#pragma once
// One entry of the items database, held by reference so that it keeps its own class. Its JSON
// names the class in "type" ("ValueItem", the one class the game has), followed by that
// class's own keys.

#include "Client/Objects/IItem.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Client {

class ItemReference {
public:
    /// Holds no item until read.
    ItemReference() = default;
    explicit ItemReference(std::unique_ptr<IItem> item) : item_(std::move(item)) {}

    /// The item; never null in a database that has been read.
    IItem* get() const { return item_.get(); }
    IItem& operator*() const { return *item_; }
    IItem* operator->() const { return item_.get(); }

    /// The item's own JSON; null for an empty reference.
    nlohmann::json ToJson() const { return item_ ? item_->ToJson() : nlohmann::json(); }

private:
    std::unique_ptr<IItem> item_;

    friend void from_json(const nlohmann::json& json, ItemReference& reference);
};

/// Reads an item of the class named by "type". A missing or unknown "type", or a value that
/// does not fit the class, is a Gannet::GNDataError.
void from_json(const nlohmann::json& json, ItemReference& reference);

}  // namespace Client
