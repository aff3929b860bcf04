#pragma once
// The player's four upgradable parameters with their levels and prices
// (assets/databases/PlayerParameters.json). PlayerParametersService keeps the current levels in
// these records.

#include "Client/Objects/PlayerParameterData.h"
#include "Gannet/Core/GNDatabase.h"

#include <string>
#include <vector>

namespace Client {

class PlayerParametersDatabase : public Gannet::GNDatabase {
    GN_TYPE(PlayerParametersDatabase, Gannet::GNDatabase)
public:
    std::string Title() const override { return "Player Parameters"; }

    /// In file order.
    const std::vector<PlayerParameterData>& Parameters() const { return parameters; }
    /// The same records, for the service that changes their levels.
    std::vector<PlayerParameterData>& Parameters() { return parameters; }

protected:
    void DescribeFields(Gannet::GNFieldSet& fields) override;

private:
    std::vector<PlayerParameterData> parameters;
};

}  // namespace Client
