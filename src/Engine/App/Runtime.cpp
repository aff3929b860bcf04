#include "Engine/App/Runtime.h"

namespace engine {

Runtime::Runtime(const RuntimeSettings& settings)
    : random(settings.seed),
      routines(time),
      catalog(settings.assetsRoot),
      layers(catalog),
      graph(SceneServices{registry, time, random, routines}),
      templates(graph, catalog, layers),
      scenes(graph, catalog, layers, templates),
      loop(time, graph, routines, scenes) {}

}  // namespace engine
