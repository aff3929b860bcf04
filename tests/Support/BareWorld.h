#pragma once
// A scene graph with the services it needs and nothing else (no runtime, no assets), and one
// frame of it in the frame loop's order, for tests of the engine's modules.

#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <functional>
#include <memory>

namespace test_support {

struct BareWorld {
    /// One frame: starts, fixed steps (with `afterFixedUpdate` after each), updates (then
    /// `afterUpdate`), routines, late updates, removal of destroyed objects.
    void Frame(double seconds, const std::function<void()>& afterUpdate = {},
               const std::function<void()>& afterFixedUpdate = {}) {
        time.BeginFrame(seconds);
        graph.RunStarts();
        while (time.BeginFixedStep()) {
            graph.RunFixedUpdate();
            if (afterFixedUpdate)
                afterFixedUpdate();
        }
        graph.RunUpdate();
        if (afterUpdate)
            afterUpdate();
        routines.Resume();
        graph.RunLateUpdate();
        graph.RemoveDestroyed();
    }

    engine::ComponentRegistry registry;
    engine::Time time;
    engine::Random random{11};
    engine::Routines routines{time};
    // Owned through a pointer so a test can tear the graph down before the rest.
    std::unique_ptr<engine::SceneGraph> owned = std::make_unique<engine::SceneGraph>(
        engine::SceneServices{registry, time, random, routines});
    engine::SceneGraph& graph = *owned;
};

}  // namespace test_support
