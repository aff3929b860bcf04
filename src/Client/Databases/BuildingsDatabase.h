#pragma once
// The buildings the player unlocks at pay zones, with their prices
// (assets/databases/Buildings.json).

#include "Client/Databases/PurchasedItemsDatabase.h"

#include <string>

namespace Client {

class BuildingsDatabase final : public PurchasedItemsDatabase {
    GN_TYPE(BuildingsDatabase, PurchasedItemsDatabase)
public:
    std::string Title() const override { return "Buildings"; }
};

}  // namespace Client
