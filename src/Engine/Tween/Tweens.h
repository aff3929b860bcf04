#pragma once
// Tweens: values carried from where they are to where they should be over a time, along an ease.
// Moves, jumps, turns and scales of transforms; the anchored position and size of UI rectangles;
// the alpha of canvas groups; the colour and alpha of images and texts; and any float through a
// setter. One manager serves a scene graph; the frame loop updates it in its AfterUpdate stage,
// after the animators:
//
//     tweens.LocalMoveY(label.transform(), 3.0f, 0.5f).SetEase(Ease::OutBack);
//     tweens.Scale(label.transform(), 0.0f, 0.3f).SetDelay(0.2f).OnComplete([this] { Hide(); });
//     loop.AddHook(FrameStage::AfterUpdate, "tweens", [&] { tweens.Update(); });
//
// Cost: a tween is a slot in a pool that keeps its capacity, and callbacks live inside the slot
// (InplaceFunction: captures of up to 32 bytes, more is a compile error), so starting one in
// steady play allocates nothing. Update costs a few dozen nanoseconds per running tween; kill,
// complete and is-tweening by target scan the running tweens.
//
// Safety: a tween holds plain pointers to its target. When the target's object (or the tweened
// component) is removed, the scene graph tells the manager before freeing it, and the tween ends
// silently: no callback, no write. Callbacks are the caller's: whatever they capture must live
// as long as the tween, or the tween must be killed first.
//
// Order: tweens advance in the order they were started; a tween started during Update (from a
// callback) first advances in the next one. Start values are read when the tween starts playing
// (after its delay), so a delayed tween starts from wherever its target is by then.

#include "Engine/Core/InplaceFunction.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Tween/Ease.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Time;
class Transform;
class Tweens;

namespace ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace ui

using TweenCallback = InplaceFunction<void()>;
using FloatSetter = InplaceFunction<void(float)>;

/// Names a started tween. Safe to use after the tween has ended (every call then does nothing);
/// the default handle names none. It must not outlive its manager.
class Tween {
public:
    Tween() = default;

    /// The progress's shape; kDefaultEase unless set.
    Tween& SetEase(Ease ease);
    /// Waits `seconds` before it starts playing. Ignored once it plays. Throws
    /// std::invalid_argument unless finite and >= 0.
    Tween& SetDelay(float seconds);
    /// Counts real time instead of scaled time, so it runs on while the time scale is 0.
    Tween& SetUnscaledTime(bool unscaled = true);
    /// When the delay is over, before the first value is written.
    Tween& OnStart(TweenCallback callback);
    /// After every value written, the end value included.
    Tween& OnUpdate(TweenCallback callback);
    /// Once, after the end value was written (in time or by Complete); never after a kill.
    Tween& OnComplete(TweenCallback callback);

    /// Waiting out its delay or playing.
    bool IsActive() const;
    /// Stops it where it is, without a callback.
    void Kill();
    /// Jumps to the end now: the start callback if it had not started, the end value, then the
    /// update and complete callbacks.
    void Complete();

    bool operator==(const Tween&) const = default;

private:
    friend class Tweens;
    Tween(Tweens* tweens, std::uint32_t slot, std::uint32_t generation)
        : tweens_(tweens), slot_(slot), generation_(generation) {}

    Tweens* tweens_ = nullptr;
    std::uint32_t slot_ = 0;
    // 0 is never a live generation.
    std::uint32_t generation_ = 0;
};

class Tweens final : private RemovalObserver {
public:
    /// Serves the live objects of `graph` and reads the frame's deltas from `time`; both must
    /// outlive it.
    Tweens(SceneGraph& graph, const Time& time);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Starting. Every start throws std::invalid_argument for a negative or non-finite duration
    // and for a target that is not in the live world (a template). A duration of 0 lands at the
    // first update.

    /// The world position.
    Tween Move(Transform& target, glm::vec3 to, float duration);
    Tween LocalMove(Transform& target, glm::vec3 to, float duration);
    /// The local height alone; x and z stay free for others to move.
    Tween LocalMoveY(Transform& target, float to, float duration);
    /// Moves in world space while hopping `jumps` arcs (at least 1) of `height` over world up;
    /// lands exactly on `to`. The arcs follow the eased progress.
    Tween Jump(Transform& target, glm::vec3 to, float height, int jumps, float duration);
    /// The same in the parent's space: the arcs rise along the parent's up.
    Tween LocalJump(Transform& target, glm::vec3 to, float height, int jumps, float duration);
    /// Turns the shortest way.
    Tween Rotate(Transform& target, glm::quat to, float duration);
    Tween LocalRotate(Transform& target, glm::quat to, float duration);
    /// The local scale.
    Tween Scale(Transform& target, glm::vec3 to, float duration);
    Tween Scale(Transform& target, float uniform, float duration);

    Tween AnchorMove(ui::RectTransform& target, glm::vec2 to, float duration);
    Tween Resize(ui::RectTransform& target, glm::vec2 sizeDelta, float duration);
    Tween Fade(ui::CanvasGroup& target, float alpha, float duration);
    /// The colour's alpha alone.
    Tween Fade(ui::Graphic& target, float alpha, float duration);
    Tween Color(ui::Graphic& target, glm::vec4 color, float duration);

    /// Calls `set` with a value from `from` to `to`; ends with `owner` (and Kill(owner) ends
    /// it), so `set` may point into the owner.
    Tween Float(GameObject& owner, float from, float to, float duration, FloatSetter set);

    // By target. A Transform or a component names the tweens that write it; an object names
    // every tween on it: its transform's, its components' and the floats it owns. Each returns
    // how many tweens it ended.

    int Kill(const Transform& target);
    int Kill(const Component& target);
    int Kill(const GameObject& object);
    int Complete(const Transform& target);
    int Complete(const Component& target);
    int Complete(const GameObject& object);
    bool IsTweening(const Transform& target) const;
    bool IsTweening(const Component& target) const;
    bool IsTweening(const GameObject& object) const;
    /// Kills every tween.
    void KillAll();

    /// Advances every tween by the frame's time (scaled or real, as each asks). Throws
    /// std::logic_error when called from a tween's callback. An error escaping a callback is
    /// logged and ends that tween alone.
    void Update();

    /// Tweens waiting or playing.
    std::size_t activeCount() const { return liveCount_; }

private:
    friend class Tween;
    struct Slot;
    enum class Kind : std::uint8_t;

    void BeforeFree() override;

    Tween Start(Kind kind, GameObject& object, void* target, Component* component, glm::vec4 to,
                float duration);
    Tween StartJump(Kind kind, Transform& target, glm::vec3 to, float height, int jumps,
                    float duration);
    Slot& SlotAt(std::uint32_t index) const;
    // The slot a handle names while its tween waits or plays, or null.
    static Slot* Find(const Tween& tween);
    // Runs the tween in `index` to its end, as Complete does.
    void Finish(std::uint32_t index);
    // Ends the tween: its handles go stale now, its slot is reused after the next Update.
    void End(Slot& slot);
    void Advance(std::uint32_t index, float scaledDelta, float unscaledDelta);
    // Reads the start values, starts playing and calls OnStart; false when that ended it.
    bool Begin(std::uint32_t index);
    // Runs game code for the tween in `index` (a callback, a setter); an error is logged and
    // ends the tween. True while the tween still plays afterwards.
    template <class Code>
    bool Run(std::uint32_t index, const Code& code);
    // Frees the slots of ended tweens for reuse, keeping the start order of the rest.
    void ReleaseEnded();
    // The target's current value, as a start value (TweenValues.cpp).
    static glm::vec4 ReadTarget(const Slot& slot);
    // Writes the value at eased progress `e`, exactly the end value at 1; a float's setter may
    // throw.
    static void WriteTarget(Slot& slot, float e);
    template <class Match>
    int KillWhere(const Match& match);
    template <class Match>
    int CompleteWhere(const Match& match);
    template <class Match>
    bool AnyWhere(const Match& match) const;

    SceneGraph& graph_;
    const Time& time_;
    // Slots live in chunks that never move, so a callback running from a slot survives new
    // tweens being started from it.
    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::uint32_t> free_;
    // Slots in start order; ended ones leave at the end of the next Update.
    std::vector<std::uint32_t> running_;
    std::size_t liveCount_ = 0;
    bool updating_ = false;
};

}  // namespace engine
