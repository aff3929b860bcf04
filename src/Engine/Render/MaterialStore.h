#pragma once
// The materials of one scene graph's mesh renderers, shared by key: the first renderer that
// names a material reads it through the catalog, later ones get the same instance, and it is
// freed when the last renderer holding it goes (a later request reads the file again, with its
// authored values). The owner of the graph makes one beside it:
//
//     MaterialStore materials(sceneGraph, catalog);
//     materials.onAssetError = [&] { /* end the run */ };
//
// Renderers are made by the scene loader with no way to be handed the store, so they find it by
// the graph they live on, when they take a material.

#include "Engine/Render/Material.h"
#include "Engine/Scene/GraphService.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetCatalog;
class SceneGraph;

class MaterialStore {
public:
    /// Serves `graph`, reading materials through `catalog`, which must outlive it. Throws
    /// std::logic_error when `graph` has a material store already.
    MaterialStore(const SceneGraph& graph, const AssetCatalog& catalog);
    MaterialStore(const MaterialStore&) = delete;
    MaterialStore& operator=(const MaterialStore&) = delete;

    /// The shared material of `key`, read on first use. Throws AssetError as Material::Load
    /// does, after calling onAssetError; a failed read is not kept.
    std::shared_ptr<Material> Get(std::string_view key);

    /// Called when a material cannot be had, before the AssetError goes on to the caller. Empty
    /// by default.
    std::function<void()> onAssetError;

    /// The store serving `graph`; throws std::logic_error when there is none.
    static MaterialStore& Of(const SceneGraph& graph);

private:
    struct Entry {
        std::string key;
        // Weak, so that the store owns nothing: an entry whose renderers are all gone expires.
        std::weak_ptr<Material> material;
    };

    const AssetCatalog& catalog_;
    std::vector<Entry> entries_;
    GraphService<MaterialStore> served_;
};

}  // namespace engine
