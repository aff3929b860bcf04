/*
 * Binds the file's "products" entry to the product list, after the base class's fields.
 */
#include "Client/Databases/ProductsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Client {

void ProductsDatabase::DescribeFields(Gannet::GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("products", products);
}

}  // namespace Client
