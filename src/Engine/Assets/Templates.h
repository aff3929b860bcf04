#pragma once
// The template cache: template files (the objects the pools and spawners copy) are read once,
// on first use, and kept as detached trees for the life of the process or until Clear. Copies
// are made live with Instantiate, or detached by the scene file reader for template instances.

#include "Engine/Assets/AssetError.h"
#include "Engine/Scene/FieldCodec.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetCatalog;
class GameObject;
class Layers;
class SceneGraph;
class Transform;

/// A template key the catalog does not have, or a template that includes itself. The message
/// names no file; a file that asked for the template puts its own place in front.
class TemplateKeyError : public AssetError {
public:
    using AssetError::AssetError;
};

class Templates {
public:
    /// The graph keeps the cached trees; it must outlive this cache.
    Templates(SceneGraph& graph, const AssetCatalog& catalog, const Layers& layers);
    /// Frees every cached tree.
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    /// The template's detached tree, read on first use. Throws TemplateKeyError for an unknown
    /// key or a cycle (a template that includes itself, directly or not), AssetError for a bad
    /// file; a failed read is not cached, so the next call tries again.
    const GameObject& Get(std::string_view key);
    const GameObject& Get(const AssetKey& key) { return Get(std::string_view(key.key)); }

    /// A live copy of the template under `parent` (or at the root of the active scene), named
    /// as SceneGraph::Instantiate names copies. Throws as Get does.
    GameObject& Instantiate(const AssetKey& key, Transform* parent = nullptr);

    bool IsCached(std::string_view key) const { return cache_.find(key) != cache_.end(); }
    /// Frees every cached tree; copies already made are not affected.
    void Clear();

private:
    SceneGraph& graph_;
    const AssetCatalog& catalog_;
    const Layers& layers_;
    std::map<std::string, GameObject*, std::less<>> cache_;
    std::vector<std::string> loading_;  // keys being read, outermost first
};

}  // namespace engine
