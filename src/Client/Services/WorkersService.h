#pragma once
// Payments and hiring of the workers, saved under "Worker_" + tag name. Pay zones and the hiring
// pop-up pay into it; UnlockWorkersSystem listens to OnPurchasedItemPay.

#include "Client/Databases/WorkersDatabase.h"
#include "Client/Services/PurchasedItemsService.h"

#include <string_view>

namespace Client {

class WorkersService final : public PurchasedItemsService<WorkersDatabase> {
    GN_TYPE(WorkersService, PurchasedItemsService<WorkersDatabase>)
public:
    std::string_view Key() const override { return "Worker"; }
};

}  // namespace Client
