#pragma once
// The game's tuning: the beach, sand castles, visitors and zones (assets/databases/
// GameSettings.json). GameSettingsService is its read front.

#include "Client/Objects/GameSettingsRecords.h"
#include "Gannet/Core/GNDatabase.h"

#include <string>

namespace Client {

class GameSettingsDatabase : public Gannet::GNDatabase {
    GN_TYPE(GameSettingsDatabase, Gannet::GNDatabase)
public:
    std::string Title() const override { return "Game Settings"; }

    const Client::BeachSettings& BeachSettings() const { return beachSettings; }
    const Client::CastleSettings& CastleSettings() const { return castleSettings; }
    const Client::BuyerSettings& BuyerSettings() const { return buyerSettings; }
    const Client::ZoneSettings& ZoneSettings() const { return zoneSettings; }

protected:
    void DescribeFields(Gannet::GNFieldSet& fields) override;

private:
    Client::BeachSettings beachSettings;
    Client::CastleSettings castleSettings;
    Client::BuyerSettings buyerSettings;
    Client::ZoneSettings zoneSettings;
};

}  // namespace Client
