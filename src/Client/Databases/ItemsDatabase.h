#pragma once
// The wallet's catalogue: every counted item (cash) with its template, icon and authored unlock
// flag (assets/databases/Items.json). ItemService keeps the player's counts in these records.

#include "Client/Objects/ItemReference.h"
#include "Gannet/Core/GNDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Client {

class ItemsDatabase : public Gannet::GNDatabase {
    GN_TYPE(ItemsDatabase, Gannet::GNDatabase)
public:
    std::string Title() const override { return "Items"; }

    /// In file order; empty, never missing, until read.
    const std::vector<ItemReference>& Items() const { return items; }

    /// Every item's tag must be a tag of the tags database bound before this one: the wallet
    /// is reached through the tags, so an item of an unknown tag would drop out of it.
    void CheckReferences(const Gannet::IGNContainer& bound, std::string_view source) const override;

protected:
    void DescribeFields(Gannet::GNFieldSet& fields) override;

private:
    std::vector<ItemReference> items;
};

}  // namespace Client
