/*
 * Binds "purchasedItemsData" to the record list that concrete catalogues such as WorkersDatabase
 * inherit.
 */
#include "Client/Databases/PurchasedItemsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Client {

void PurchasedItemsDatabase::DescribeFields(Gannet::GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("purchasedItemsData", purchasedItemsData);
}

}  // namespace Client
