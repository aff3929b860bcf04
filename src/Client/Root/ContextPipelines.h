#pragma once
// The three system lists of the context root: what its fixed-step, per-frame and late groups
// hold, in running order. GamePipelines() (ContextPipelines.cpp) is the game's; the order inside
// each list is part of the game's behaviour and is explained there.

#include "Engine/Ecs/System.h"

#include <functional>
#include <memory>
#include <vector>

namespace Client {

/// Makes one system for a group.
using SystemFactory = std::function<std::unique_ptr<engine::ecs::System>()>;

struct ContextPipelines {
    /// Run at each fixed physics step.
    std::vector<SystemFactory> fixedUpdate;
    /// Run once each frame, among the components' updates.
    std::vector<SystemFactory> update;
    /// Run late in each frame, after every component's update and the routines.
    std::vector<SystemFactory> lateUpdate;
};

/// The factory of a default-constructed S.
template <class S>
SystemFactory Make() {
    return [] { return std::unique_ptr<engine::ecs::System>(std::make_unique<S>()); };
}

/// The game's lists.
const ContextPipelines& GamePipelines();

}  // namespace Client
