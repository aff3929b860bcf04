#pragma once
// The game's database classes, registered in one place for every loader that reads the game's
// data assets.

namespace Gannet {
class GNDatabaseLoader;
}

namespace Client {

/// Registers the game settings, items, products, buildings, workers and player parameters
/// databases with `loader`, which knows the framework's already.
void RegisterGameDatabases(Gannet::GNDatabaseLoader& loader);

}  // namespace Client
