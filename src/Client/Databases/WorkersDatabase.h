#pragma once
// The workers the player hires at pay zones and in the hiring pop-up, with their prices
// (assets/databases/Workers.json).

#include "Client/Databases/PurchasedItemsDatabase.h"

#include <string>

namespace Client {

class WorkersDatabase final : public PurchasedItemsDatabase {
    GN_TYPE(WorkersDatabase, PurchasedItemsDatabase)
public:
    std::string Title() const override { return "Workers"; }
};

}  // namespace Client
