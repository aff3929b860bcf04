#include "Engine/App/FrameLoop.h"

#include "Engine/Assets/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneGraph.h"

#include <exception>

namespace engine {

FrameLoop::FrameLoop(Time& time, SceneGraph& graph, Routines& routines, SceneManager& scenes)
    : time_(time), graph_(graph), routines_(routines), scenes_(scenes) {}

void FrameLoop::AddHook(FrameStage stage, std::string name, Hook hook) {
    hooks_[static_cast<int>(stage)].push_back({std::move(name), std::move(hook)});
}

void FrameLoop::RunHooks(FrameStage stage) {
    for (NamedHook& named : hooks_[static_cast<int>(stage)]) {
        try {
            named.hook();
        } catch (const std::exception& error) {
            LogError("{}: {}", named.name, error.what());
        }
    }
}

void FrameLoop::RunFrame(double unscaledDeltaTime) {
    time_.BeginFrame(unscaledDeltaTime);
    RunHooks(FrameStage::Input);
    graph_.RunStarts();

    while (time_.BeginFixedStep()) {
        RunHooks(FrameStage::BeforeFixedUpdate);
        graph_.RunFixedUpdate();
        RunHooks(FrameStage::AfterFixedUpdate);
    }

    graph_.RunUpdate();
    RunHooks(FrameStage::AfterUpdate);

    routines_.Resume();
    scenes_.Step();

    graph_.RunLateUpdate();
    RunHooks(FrameStage::AfterLateUpdate);

    graph_.RemoveDestroyed();
}

}  // namespace engine
