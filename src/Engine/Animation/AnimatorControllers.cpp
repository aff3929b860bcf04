/*
 * Resolves a controller key to a shared, read-only controller: the cache answers first, and only a
 * miss goes to the catalog for a path and then to the file reader.
 */
#include "Engine/Animation/AnimatorControllers.h"

#include "Engine/Animation/AnimatorControllerReader.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"

#include <fmt/format.h>

namespace engine {

std::shared_ptr<const AnimatorController> AnimatorControllers::Load(std::string_view key) {
    // The map's std::less<> compares against the string_view directly, so a hit builds no
    // std::string.
    if (const auto cached = cache_.find(key); cached != cache_.end()) {
        return cached->second;
    }
    const auto path = catalog_.PathOf(key);
    if (!path) {
        throw AssetError(
            fmt::format("cannot load animator controller '{}': no asset has this key", key));
    }
    auto controller = ReadAnimatorControllerFile(*path, std::string(key));
    cache_.emplace(std::string(key), controller);
    return controller;
}

}  // namespace engine
