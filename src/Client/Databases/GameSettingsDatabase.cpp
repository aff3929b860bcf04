/*
 * Ties the four settings records to their field names in the data, after the base class has
 * described its own fields.
 */
#include "Client/Databases/GameSettingsDatabase.h"

#include "Gannet/Core/GNFieldSet.h"

namespace Client {

void GameSettingsDatabase::DescribeFields(Gannet::GNFieldSet& fields) {
    GNDatabase::DescribeFields(fields);
    fields.Field("beachSettings", beachSettings)
        .Field("castleSettings", castleSettings)
        .Field("buyerSettings", buyerSettings)
        .Field("zoneSettings", zoneSettings);
}

}  // namespace Client
