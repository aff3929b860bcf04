#pragma once
// Materials shared by key within a scene graph: the first renderer that names a material loads
// it, later ones get the same instance, and it is freed when the last renderer holding it goes
// (a later request reads the file again, with its authored values).

#include "Engine/Render/Material.h"

#include <memory>
#include <string_view>

namespace engine {

class SceneGraph;

/// The material of `key` for the renderers of `graph`, read through `catalog` on first use.
/// Throws AssetError as Material::Load does; a failed read is not kept.
std::shared_ptr<Material> LoadSharedMaterial(const SceneGraph& graph, const AssetCatalog& catalog,
                                             std::string_view key);

}  // namespace engine
