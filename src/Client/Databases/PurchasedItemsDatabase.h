#pragma once
// The base of the catalogues of things bought at pay zones: buildings and workers, each with
// its price. The records' unlock flags and paid counts are the player's progress, which the
// purchased-items services load into them and change in place.

#include "Client/Objects/PurchasedItemData.h"
#include "Gannet/Core/GNDatabase.h"

#include <vector>

namespace Client {

class PurchasedItemsDatabase : public Gannet::GNDatabase {
    GN_TYPE(PurchasedItemsDatabase, Gannet::GNDatabase)
public:
    /// In file order.
    const std::vector<PurchasedItemData>& PurchasedItemsData() const { return purchasedItemsData; }
    /// The same records, for the services that change them.
    std::vector<PurchasedItemData>& PurchasedItemsData() { return purchasedItemsData; }

protected:
    PurchasedItemsDatabase() = default;

    void DescribeFields(Gannet::GNFieldSet& fields) override;

private:
    std::vector<PurchasedItemData> purchasedItemsData;
};

}  // namespace Client
