#pragma once
// Everything the engine gives a running game, built in dependency order and torn down in
// reverse: clocks and random numbers, routines, the component registry, the asset catalog,
// the scene graph, templates, scene loading, physics, behaviour graphs, animators, tweens, the
// frame loop, the screen settings and the remote configuration. A driver (headless or windowed)
// owns one Runtime and feeds it frames; the game's components reach it through their graph
// (Runtime::Of). The engine's modules below never do: each is handed what it needs here.

#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/App/Console.h"
#include "Engine/App/FrameLoop.h"
#include "Engine/App/StateReport.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/SceneManager.h"
#include "Engine/Assets/Templates.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphs/GraphRuntime.h"
#include "Engine/Input/Input.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Render/MaterialStore.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GraphService.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UiSystem.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

struct RuntimeSettings {
    std::filesystem::path assetsRoot;
    std::uint32_t seed = 1;
    /// A JSON object file standing in for the remote configuration; empty for none, and then
    /// every key answers its default.
    std::filesystem::path remoteConfigFile{};
    /// The debug log was asked for (--debug): the framework's debug flag is then on in every
    /// build.
    bool debugRequested = false;
    /// Where built navigation meshes are kept between runs; empty for nowhere.
    std::filesystem::path cacheFolder{};
};

class Runtime {
    // First, so that they are made before and destroyed after everything that reads them.
    RuntimeSettings settings_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<KeyValueStore> store_;

public:
    /// Throws AssetError for an unusable assets folder and RemoteConfigError for an unusable
    /// remote configuration file.
    explicit Runtime(const RuntimeSettings& settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime that owns `graph`, from the end of its construction to the start of its
    /// destruction. Throws std::logic_error for a graph made without one.
    static Runtime& Of(const SceneGraph& graph);

    /// Asks the driver to stop after the current frame; a non-zero code marks a failed run (the
    /// reason has been logged) and becomes the process's exit code.
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode != 0)
            exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    const RuntimeSettings& settings() const { return settings_; }

    RemoteConfig& remoteConfig() const { return *remoteConfig_; }
    /// The player's saved progress; in memory until the driver opens the save file.
    KeyValueStore& store() const { return *store_; }
    /// Replaces the store (the save file, or a test's). Throws std::invalid_argument for null.
    void SetStore(std::unique_ptr<KeyValueStore> store);
    /// Replaces the remote configuration (a fetched one, or a test's). Throws
    /// std::invalid_argument for null.
    void SetRemoteConfig(std::unique_ptr<RemoteConfig> config);

    // Before the scene graph: components unregister from them when they are destroyed.
    /// Developer commands (--exec, the debug overlay).
    Console console;
    /// The game's state for --state-out.
    StateReport state;
    Time time;
    Random random;
    Routines routines;
    ComponentRegistry registry;
    AssetCatalog catalog;
    /// Sound effects; closed (counted, silent) until a driver opens an output.
    Audio audio;
    Layers layers;
    SceneGraph graph;
    Templates templates;
    SceneManager scenes;
    PhysicsWorld physics;
    /// The walkable mesh and the crowd of its agents.
    NavMesh navigation;
    graphs::GraphRuntime graphs;
    AnimatorRuntime animators;
    /// The mesh renderers' materials.
    MaterialStore materials;
    /// Tweens of the graph's objects; destroyed before the graph, which tells it of removals.
    Tweens tweens;
    FrameLoop loop;
    Screen screen;
    /// This frame's pointer and key events, and the keys held down.
    InputQueue input;
    Keyboard keyboard;
    /// The canvases of the graph, their layout and the routing of pointer events; after the
    /// screen it reads, and destroyed before the graph.
    ui::UiSystem ui;

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
    // Last: the game's components find the runtime only while all of it is there.
    GraphService<Runtime> served_{graph, *this, "this scene graph has a runtime already"};
};

}  // namespace engine
