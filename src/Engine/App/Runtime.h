#pragma once
// Everything the engine gives a running game, built in dependency order and torn down in
// reverse: clocks and random numbers, routines, the component registry, the asset catalog,
// the scene graph, templates, scene loading and the frame loop. A driver (headless or windowed)
// owns one Runtime and feeds it frames.

#include <cstdint>
#include <filesystem>

#include "Engine/App/FrameLoop.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/SceneManager.h"
#include "Engine/Assets/Templates.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

namespace engine {

struct RuntimeSettings {
    std::filesystem::path assetsRoot;
    std::uint32_t seed = 1;
};

class Runtime {
public:
    explicit Runtime(const RuntimeSettings& settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Asks the driver to stop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    Time time;
    Random random;
    Routines routines;
    ComponentRegistry registry;
    AssetCatalog catalog;
    Layers layers;
    SceneGraph graph;
    Templates templates;
    SceneManager scenes;
    FrameLoop loop;

private:
    bool quitRequested_ = false;
};

}  // namespace engine
