#pragma once
// The wallet's catalogue: every counted item (cash) with its template, icon and authored unlock
// flag (assets/databases/Items.json). ItemService keeps the player's counts in these records.

#include "Client/Objects/ItemReference.h"
#include "Gannet/Core/GNDatabase.h"

#include <string>
#include <vector>

namespace Client {

class ItemsDatabase : public Gannet::GNDatabase {
    GN_TYPE(ItemsDatabase, Gannet::GNDatabase)
public:
    std::string Title() const override { return "Items"; }

    /// In file order; empty, never missing, until read.
    const std::vector<ItemReference>& Items() const { return items; }

protected:
    void DescribeFields(Gannet::GNFieldSet& fields) override;

private:
    std::vector<ItemReference> items;
};

}  // namespace Client
