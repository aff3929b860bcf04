#pragma once
// Payments and unlocks of the buildings, saved under "Building_" + tag name. Pay zones pay into
// it; UnlockBuildingsSystem listens to OnPurchasedItemPay.

#include "Client/Databases/BuildingsDatabase.h"
#include "Client/Services/PurchasedItemsService.h"

#include <string_view>

namespace Client {

class BuildingsService final : public PurchasedItemsService<BuildingsDatabase> {
    GN_TYPE(BuildingsService, PurchasedItemsService<BuildingsDatabase>)
public:
    std::string_view Key() const override { return "Building"; }
};

}  // namespace Client
