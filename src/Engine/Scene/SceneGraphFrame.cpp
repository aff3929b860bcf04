// The frame's component steps. Each pass walks its hook's slots of the live list up to the
// length the list had when the pass began, so components made during the pass wait for the next
// one, and the list is never reallocated under a running callback's feet. A component is in a
// hook's pass from its Start until it is disabled or removed, and leaves it for good the first
// time its class turns out to leave the hook to the base.

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/TypeName.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace engine {

namespace {

void ReportFailure(const ComponentRegistry& registry, const Component& component, const char* step,
                   const char* what) {
    const ComponentType* type = registry.TypeOf(component);
    LogError("{} of {} on '{}' failed: {}", step,
             type ? type->name() : ReadableTypeName(typeid(component)),
             component.gameObject().name(), what);
}

}  // namespace

void SceneGraph::Invoke(Component& component, void (Component::*callback)(), const char* step) {
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        ReportFailure(services_.registry, component, step, error.what());
    } catch (...) {
        ReportFailure(services_.registry, component, step, "an exception of unknown type");
    }
}

void SceneGraph::JoinHookPasses(const Component& component) {
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if (!component.LeavesToBase(hook)) {
            hookPasses_[hook].Add(component.liveIndex_);
        }
    }
}

void SceneGraph::LeaveHookPasses(const Component& component) {
    for (SlotSet& pass : hookPasses_) {
        pass.Remove(component.liveIndex_);
    }
}

void SceneGraph::RunPass(void (Component::*callback)(), int hook, const char* step) {
    ++stepDepth_;
    SlotSet& pass = hookPasses_[hook];
    pass.ForEach(liveComponents_.size(), [&](std::size_t slot) {
        Component& component = *liveComponents_[slot];
        Invoke(component, callback, step);
        if (component.LeavesToBase(hook)) {
            pass.Remove(slot);
        }
    });
    --stepDepth_;
}

void SceneGraph::RunStarts() {
    if (starting_) {
        throw std::logic_error("RunStarts cannot run from inside a Start");
    }
    starting_ = true;
    ++stepDepth_;
    // Components enabled from here on queue into the emptied list and start next frame.
    std::swap(pendingStarts_, startingNow_);
    std::sort(startingNow_.begin(), startingNow_.end(), [](const Component* a, const Component* b) {
        return a->creationOrder_ < b->creationOrder_;
    });
    for (Component* component : startingNow_) {
        component->startQueued_ = false;
        // Disabled since it was queued: it queues again when enabled.
        if (component->started_ || !component->enableSent_) {
            continue;
        }
        component->started_ = true;
        Invoke(*component, &Component::Start, "Start");
        // Unless its Start disabled it.
        if (component->enableSent_) {
            JoinHookPasses(*component);
        }
    }
    startingNow_.clear();
    --stepDepth_;
    starting_ = false;
}

void SceneGraph::RunFixedUpdate() {
    RunPass(&Component::FixedUpdate, Component::kFixedUpdateHook, "FixedUpdate");
}
void SceneGraph::RunUpdate() {
    RunPass(&Component::Update, Component::kUpdateHook, "Update");
}
void SceneGraph::RunLateUpdate() {
    RunPass(&Component::LateUpdate, Component::kLateUpdateHook, "LateUpdate");
}

}  // namespace engine
