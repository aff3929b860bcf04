#pragma once
// What reading scene and template files needs, handed around as one value.

namespace engine {

class AssetCatalog;
class Layers;
class SceneGraph;
class Templates;

struct SceneFileServices {
    SceneGraph& graph;
    const AssetCatalog& catalog;
    const Layers& layers;
    Templates& templates;
};

}  // namespace engine
