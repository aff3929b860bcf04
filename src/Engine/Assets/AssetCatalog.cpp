/*
 * Scans the asset folder once, in the constructor, into an ordered map from key to file path. The
 * lookups then read just that map, so a file added or removed later goes unnoticed. Faults met
 * during the scan leave as AssetError, and no half-filled catalog is left behind.
 */
#include "Engine/Assets/AssetCatalog.h"

#include "Engine/Assets/AssetError.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

// Drops the last extension only, so "data/a.b.json" gives "data/a.b"; generic_string() puts '/'
// between folders on every platform.
std::string KeyOf(const std::filesystem::path& relative) {
    std::filesystem::path withoutExtension = relative;
    withoutExtension.replace_extension();
    return withoutExtension.generic_string();
}

}  // namespace

AssetCatalog::AssetCatalog(std::filesystem::path root) : root_(std::move(root)) {
    // With an error code the test returns false instead of throwing filesystem_error, so a bad
    // root is reported as an AssetError.
    std::error_code ec;
    if (!std::filesystem::is_directory(root_, ec)) {
        throw AssetError(fmt::format("{}: asset folder not found", root_.generic_string()));
    }
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::string key = KeyOf(entry.path().lexically_relative(root_));
            // On a taken key emplace keeps the earlier file: "Cube.json" and "Cube.png" in one
            // folder collide. `key` may be moved from by now, so the message reads it->first.
            const auto [it, added] = files_.emplace(std::move(key), entry.path());
            if (!added) {
                // Sorted, so the message does not depend on the order the folder is listed in.
                const auto [first, second] = std::minmax(it->second, entry.path());
                throw AssetError(fmt::format("{} and {}: two assets with the key \"{}\"",
                                             first.generic_string(), second.generic_string(),
                                             it->first));
            }
        }
    } catch (const std::filesystem::filesystem_error& e) {
        throw AssetError(fmt::format("{}: cannot scan the asset folder ({})",
                                     root_.generic_string(), e.code().message()));
    }
}

bool AssetCatalog::Has(std::string_view key) const {
    return files_.find(key) != files_.end();
}

std::optional<std::filesystem::path> AssetCatalog::PathOf(std::string_view key) const {
    const auto it = files_.find(key);
    if (it == files_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> AssetCatalog::keys() const {
    std::vector<std::string> result;
    result.reserve(files_.size());
    for (const auto& [key, path] : files_) {
        result.push_back(key);
    }
    return result;
}

}  // namespace engine
