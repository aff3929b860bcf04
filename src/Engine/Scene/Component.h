#pragma once
// The base of everything attached to a scene object. A component receives the life cycle of the
// frame (awake, enable, start, fixed update, update, late update, disable, destroy) from the
// scene graph; the callbacks are protected and only the graph calls them.

#include "Engine/Core/SceneMemory.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class GameObject;
class Transform;
class SceneGraph;
class Time;
class Random;
class Routines;

class Component : public InSceneMemory {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    /// Unique among live objects and components; never reused within the process.
    int instanceId() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    /// Enables or disables this component; sends OnEnable / OnDisable when its effective state
    /// (enabled and its object active in the hierarchy) changes.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// Destroy was asked for this component or its object: it goes at the end of the frame.
    bool destroyRequested() const;

    /// Throws AuthoringError (Engine/Scene/AuthoringRules.h) when the component breaks a rule of
    /// its authoring: where it stands, or one of its authored values. Run once its values are
    /// final (a scene file read, an object built in code set up); nothing to check by default.
    virtual void CheckAuthoring() const {}

    /// Engine services of the graph this component lives in.
    SceneGraph& graph() const;
    Time& time() const;
    Random& random() const;
    Routines& routines() const;

protected:
    Component() = default;
    // Copying is how templates are cloned; the graph rebinds the copy to its new object.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    /// Once, when the component joins a live object (for a loaded or cloned tree: after every
    /// object and field of the tree is in place).
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update, at the start of the frame after it was first enabled.
    virtual void Start() {}
    /// The frame hooks. A class that does not override one is not called for it after the
    /// first time (these defaults mark it), so an override must not call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// When the component or its object is removed at the end of the frame.
    virtual void OnDestroy() {}

private:
    friend class SceneGraph;

    // The frame hooks, in the order of the frame; each one's bit in defaultHooks_ is 1 << hook.
    enum HookIndex : int {
        kFixedUpdateHook,
        kUpdateHook,
        kLateUpdateHook,
        kHookCount,
    };
    bool LeavesToBase(int hook) const { return (defaultHooks_ & (1u << hook)) != 0; }

    GameObject* gameObject_ = nullptr;
    int instanceId_ = 0;
    std::uint64_t creationOrder_ = 0;  // set when it joins the live world
    std::size_t liveIndex_ = 0;        // slot in the graph's live component list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableSent_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyRequested_ = false;
    bool removing_ = false;          // its removal has begun: it can no longer be enabled
    bool destroyNotified_ = false;   // OnDestroy delivered
    std::uint8_t defaultHooks_ = 0;  // bits of the hooks its class leaves to the defaults
};

}  // namespace engine
