#include "Engine/App/Runtime.h"

#include "Engine/Physics/LayerCollisionMatrix.h"
#include "Engine/Services/LocalRemoteConfig.h"
#include "Engine/Storage/MemoryKeyValueStore.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::unique_ptr<RemoteConfig> MakeRemoteConfig(const std::filesystem::path& file) {
    if (file.empty()) {
        return std::make_unique<LocalRemoteConfig>();
    }
    return std::make_unique<LocalRemoteConfig>(LocalRemoteConfig::FromFile(file));
}

}  // namespace

Runtime::Runtime(const RuntimeSettings& settings)
    : settings_(settings),
      remoteConfig_(MakeRemoteConfig(settings.remoteConfigFile)),
      store_(std::make_unique<MemoryKeyValueStore>()),
      random(settings.seed),
      routines(time),
      catalog(settings.assetsRoot),
      audio(catalog),
      layers(catalog),
      graph(SceneServices{registry, time, random, routines, &screen}),
      templates(graph, catalog, layers),
      scenes(graph, catalog, layers, templates),
      physics(graph, LayerCollisionMatrix::Load(catalog, layers)),
      navigation(graph),
      graphs(graph, catalog),
      animators(graph, catalog),
      materials(graph, catalog),
      tweens(graph, time),
      loop(time, graph, routines, scenes),
      ui(graph, screen) {
    // Pointer events reach the UI before the keyboard hook below empties the queue.
    loop.AddHook(FrameStage::Input, "ui events", [this] { ui.ProcessInput(input); });
    // Last of the input hooks: the frame's keys are applied and its events consumed.
    loop.AddHook(FrameStage::Input, "keyboard", [this] {
        for (const KeyEvent& event : input.keys())
            keyboard.Apply(event);
        input.Clear();
    });
    // Contacts are found after the fixed updates moved things, and reported in the same step.
    loop.AddHook(FrameStage::AfterFixedUpdate, "physics", [this] { physics.Step(); });
    // In the order the update step runs them: graphs, then navigation, animators and tweens.
    loop.AddHook(FrameStage::AfterUpdate, "behaviour graphs", [this] { graphs.Update(); });
    loop.AddHook(FrameStage::AfterUpdate, "navigation",
                 [this] { navigation.Update(time.deltaTime()); });
    loop.AddHook(FrameStage::AfterUpdate, "animators",
                 [this] { animators.Update(time.deltaTime()); });
    // A broken graph, controller or material met in play ends the run, as a broken scene does.
    graphs.onAssetError = [this] { RequestQuit(1); };
    animators.onAssetError = [this] { RequestQuit(1); };
    materials.onAssetError = [this] { RequestQuit(1); };
    loop.AddHook(FrameStage::AfterUpdate, "tweens", [this] { tweens.Update(); });
    navigation.SetCacheFolder(settings.cacheFolder);
    state.Set("navigation", [this] {
        return nlohmann::json{{"built", navigation.built()},
                              {"polygons", navigation.polygonCount()},
                              {"agents", navigation.agentCount()}};
    });
}

Runtime& Runtime::Of(const SceneGraph& graph) {
    if (Runtime* runtime = GraphService<Runtime>::Find(graph)) {
        return *runtime;
    }
    throw std::logic_error("this scene graph was made without a runtime");
}

void Runtime::SetRemoteConfig(std::unique_ptr<RemoteConfig> config) {
    if (!config) {
        throw std::invalid_argument("Runtime::SetRemoteConfig: the configuration is null");
    }
    remoteConfig_ = std::move(config);
}

void Runtime::SetStore(std::unique_ptr<KeyValueStore> store) {
    if (!store) {
        throw std::invalid_argument("Runtime::SetStore: the store is null");
    }
    store_ = std::move(store);
}

}  // namespace engine
