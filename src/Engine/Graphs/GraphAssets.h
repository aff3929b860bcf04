#pragma once
// Graph assets by key: each file is read through the asset catalog on its first request and
// shared by every owner that names it. A failed read is not kept, so a fixed file reads on the
// next request. A graph written in code (a tool's, a test's) is added under a key of its own.

#include "Engine/Graphs/GraphAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AssetCatalog;
}

namespace engine::graphs {

class ValueTypes;
class TaskRegistry;

class GraphAssets {
public:
    GraphAssets(const AssetCatalog& catalog, const ValueTypes& types, const TaskRegistry& tasks);

    /// The asset of `key`. Throws AssetError for a key the catalog lacks and for a bad file.
    std::shared_ptr<const GraphAsset> Load(std::string_view key);
    /// Reads `document` as the asset `key`, in place of the catalog's file of that key for the
    /// owners that build their graph from now on. Throws AssetError for a bad document, and then
    /// keeps what the key held.
    std::shared_ptr<const GraphAsset> Add(const std::string& key, const nlohmann::json& document);
    /// Assets read so far.
    std::size_t size() const { return cache_.size(); }

private:
    const AssetCatalog& catalog_;
    const ValueTypes& types_;
    const TaskRegistry& tasks_;
    std::map<std::string, std::shared_ptr<const GraphAsset>, std::less<>> cache_;
};

}  // namespace engine::graphs
