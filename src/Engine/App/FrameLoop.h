#pragma once
// One frame of the game, in the fixed order every part of the game relies on:
//
//   1. platform events            queued by the driver before RunFrame; Input hooks deliver
//                                 them (the UI event system, the keyboard) and clear the queue
//   2. starts                     components created or enabled since the last frame
//   3. fixed steps                while the accumulator holds one: BeforeFixedUpdate hooks
//                                 (overlap probes), components' FixedUpdate, AfterFixedUpdate
//                                 hooks (the physics step and its contact callbacks)
//   4. update                     components' Update, then AfterUpdate hooks (behaviour graphs,
//                                 navigation agents, animators, tweens, in the order added)
//   5. routines                   resumed; scene loading operations advanced
//   6. late update                components' LateUpdate, then AfterLateUpdate hooks
//   7. end of frame               destroyed objects removed
//   8. render                     (the windowed driver, after RunFrame)
//
// An exception escaping a hook is logged with the hook's name and the frame goes on.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Time;
class SceneGraph;
class Routines;
class SceneManager;

enum class FrameStage { Input, BeforeFixedUpdate, AfterFixedUpdate, AfterUpdate, AfterLateUpdate };

class FrameLoop {
public:
    using Hook = std::function<void()>;

    FrameLoop(Time& time, SceneGraph& graph, Routines& routines, SceneManager& scenes);

    /// Adds work to a stage; hooks of a stage run in the order they were added.
    void AddHook(FrameStage stage, std::string name, Hook hook);

    /// Steps 2 to 7 for a frame that lasted `unscaledDeltaTime` seconds.
    void RunFrame(double unscaledDeltaTime);

private:
    struct NamedHook {
        std::string name;
        Hook hook;
    };
    void RunHooks(FrameStage stage);

    Time& time_;
    SceneGraph& graph_;
    Routines& routines_;
    SceneManager& scenes_;
    std::vector<NamedHook> hooks_[5];
};

}  // namespace engine
