/*
 * Ties the parameter records to the "parameters" field, after the base class's own fields.
 */
#include "Client/Databases/PlayerParametersDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Client {

void PlayerParametersDatabase::DescribeFields(Gannet::GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("parameters", parameters);
}

}  // namespace Client
