/*
 * Registers the game's six database classes with the loader it is given, so that loaders set up
 * through it share one set.
 */
#include "Client/Databases/GameDatabases.h"

#include "Client/Databases/BuildingsDatabase.h"
#include "Client/Databases/GameSettingsDatabase.h"
#include "Client/Databases/ItemsDatabase.h"
#include "Client/Databases/PlayerParametersDatabase.h"
#include "Client/Databases/ProductsDatabase.h"
#include "Client/Databases/WorkersDatabase.h"
#include "Gannet/Core/GNDatabaseLoader.h"

namespace Client {

void RegisterGameDatabases(Gannet::GNDatabaseLoader& loader) {
    loader.Register<GameSettingsDatabase>();
    // Its reference check needs a tags database bound earlier, which is not registered here.
    loader.Register<ItemsDatabase>();
    loader.Register<ProductsDatabase>();
    loader.Register<BuildingsDatabase>();
    loader.Register<WorkersDatabase>();
    loader.Register<PlayerParametersDatabase>();
}

}  // namespace Client
