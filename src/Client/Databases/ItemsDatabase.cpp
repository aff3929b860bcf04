#include "Client/Databases/ItemsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Client {

void ItemsDatabase::DescribeFields(Gannet::GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("items", items);
}

}  // namespace Client
