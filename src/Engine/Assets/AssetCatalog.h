#pragma once
// The asset catalog: every file under the assets folder, found by its key. A key is the file's
// path relative to the folder, with '/' separators and without the extension, so
// "assets/prefabs/Cube.json" is "prefabs/Cube". Scenes, templates, settings and data assets are
// all asked for by key; the catalog is built once at start-up and does not change.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetCatalog {
public:
    /// Scans `root` recursively. Throws AssetError when the folder does not exist or cannot be
    /// read, and when two files have the same key (naming both).
    explicit AssetCatalog(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    bool Has(std::string_view key) const;
    /// The file of `key`, or nothing when the catalog has no such key.
    std::optional<std::filesystem::path> PathOf(std::string_view key) const;
    /// Every key, sorted.
    std::vector<std::string> keys() const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace engine
