// Starting tweens, their handles, and ending them by target.

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tween/Tweens_local.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Slots per chunk. SlotAt divides by it, so every chunk must hold exactly this many.
constexpr std::uint32_t kChunkSize = 256;

// Shared by durations and delays; `what` names the offending value in the message. The finiteness
// test is needed beside the comparison, because NaN < 0 is false and infinity is positive, so both
// would pass the range check alone. Zero is accepted.
void CheckSeconds(const char* what, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format(
            "a tween's {} must be a finite number of seconds >= 0, not {}", what, seconds));
    }
}

}  // namespace

// Registers for removals because slots hold raw pointers; BeforeFree uses the notice to end tweens
// while those pointers are still valid.
Tweens::Tweens(SceneGraph& graph, const Time& time) : graph_(graph), time_(time) {
    graph_.AddRemovalObserver(*this);
}

// Without this the graph would go on notifying a destroyed manager, which is also why the graph
// has to outlive it.
Tweens::~Tweens() {
    graph_.RemoveRemovalObserver(*this);
}

// Index 600, for example, is entry 88 of chunk 2. There is no range check: callers pass an index
// taken from running_ or one already checked by Find.
Tweens::Slot& Tweens::SlotAt(std::uint32_t index) const {
    return chunks_[index / kChunkSize][index % kChunkSize];
}

// Static, since the handle itself carries its manager; a default handle has none and stops at the
// first test. The generation comparison rejects a handle whose slot has since been given to
// another tween.
Tweens::Slot* Tweens::Find(const Tween& tween) {
    if (!tween.tweens_ || tween.slot_ >= tween.tweens_->slotCount_) {
        return nullptr;
    }
    Slot& slot = tween.tweens_->SlotAt(tween.slot_);
    return slot.generation == tween.generation_ && slot.live() ? &slot : nullptr;
}

// Common path of all starts: checks, takes a slot, fills it and queues it last in running_.
// Earlier tweens on the same target are left running, so two tweens of one value both write it,
// the later started one after the other.
Tween Tweens::Start(Kind kind, GameObject& object, void* target, Component* component, glm::vec4 to,
                    float duration) {
    // Both checks come before a slot is taken, so a rejected start leaves the pool as it was.
    CheckSeconds("duration", duration);
    if (!object.attached()) {
        throw std::invalid_argument(fmt::format(
            "'{}' is not in the live world: it cannot be tweened", Excerpt(object.name())));
    }
    std::uint32_t index;
    // Released slots are reused first, the latest released before the others; slotCount_ grows
    // only when none is free.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        // True when every slot of every chunk has been handed out, including at the very first
        // start, where both sides are 0.
        if (slotCount_ == chunks_.size() * kChunkSize) {
            // The one allocation of a start, when more tweens run than ever before. A slot is
            // on each list at most once, so the lists never grow past the slots.
            chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
            running_.reserve(chunks_.size() * kChunkSize);
            free_.reserve(chunks_.size() * kChunkSize);
        }
        index = slotCount_++;
    }
    // Resets the settings a previous tween may have left in the slot. The generation is not reset:
    // End has already advanced it, and the new handle must carry that number for old handles to
    // stay stale.
    Slot& slot = SlotAt(index);
    slot.object = &object;
    slot.target = target;
    slot.component = component;
    slot.state = Slot::State::Waiting;
    slot.kind = kind;
    slot.ease = kDefaultEase;
    slot.unscaled = false;
    slot.jumps = 1;
    slot.jumpHeight = 0.0f;
    slot.delay = 0.0f;
    slot.duration = duration;
    slot.elapsed = 0.0f;
    slot.from = glm::vec4(0.0f);
    slot.to = to;
    running_.push_back(index);
    ++liveCount_;
    return Tween(this, index, slot.generation);
}

Tween Tweens::Move(Transform& target, glm::vec3 to, float duration) {
    return Start(Kind::Position, target.gameObject(), &target, nullptr, glm::vec4(to, 0.0f),
                 duration);
}

Tween Tweens::LocalMove(Transform& target, glm::vec3 to, float duration) {
    return Start(Kind::LocalPosition, target.gameObject(), &target, nullptr, glm::vec4(to, 0.0f),
                 duration);
}

// The height sits in y, where a vector's height would be, not in x as for other single values.
Tween Tweens::LocalMoveY(Transform& target, float to, float duration) {
    return Start(Kind::LocalY, target.gameObject(), &target, nullptr, glm::vec4(0.0f, to, 0, 0),
                 duration);
}

Tween Tweens::Jump(Transform& target, glm::vec3 to, float height, int jumps, float duration) {
    return StartJump(Kind::Jump, target, to, height, jumps, duration);
}

Tween Tweens::LocalJump(Transform& target, glm::vec3 to, float height, int jumps, float duration) {
    return StartJump(Kind::LocalJump, target, to, height, jumps, duration);
}

// Validates before calling Start, so a bad height or hop count leaves no half-configured tween
// behind. A negative height is accepted.
Tween Tweens::StartJump(Kind kind, Transform& target, glm::vec3 to, float height, int jumps,
                        float duration) {
    if (jumps < 1 || !std::isfinite(height)) {
        throw std::invalid_argument(fmt::format(
            "a jump needs a finite height and at least one hop, not {} and {}", height, jumps));
    }
    Tween tween = Start(kind, target.gameObject(), &target, nullptr, glm::vec4(to, 0.0f), duration);
    // The handle was made just now, so its slot is used directly without going through Find.
    Slot& slot = SlotAt(tween.slot_);
    slot.jumpHeight = height;
    slot.jumps = jumps;
    return tween;
}

// The quaternion is packed as x, y, z, w into the same vec4 that carries the other kinds' end
// values; it is not normalized here.
Tween Tweens::Rotate(Transform& target, glm::quat to, float duration) {
    return Start(Kind::Rotation, target.gameObject(), &target, nullptr, PackRotation(to), duration);
}

Tween Tweens::LocalRotate(Transform& target, glm::quat to, float duration) {
    return Start(Kind::LocalRotation, target.gameObject(), &target, nullptr, PackRotation(to),
                 duration);
}

Tween Tweens::Scale(Transform& target, glm::vec3 to, float duration) {
    return Start(Kind::Scale, target.gameObject(), &target, nullptr, glm::vec4(to, 0.0f), duration);
}

Tween Tweens::Scale(Transform& target, float uniform, float duration) {
    return Scale(target, glm::vec3(uniform), duration);
}

// The target is passed twice: untyped as the part to write, and as a Component so that BeforeFree
// notices when it is removed while its object stays.
Tween Tweens::AnchorMove(ui::RectTransform& target, glm::vec2 to, float duration) {
    return Start(Kind::AnchoredPosition, target.gameObject(), &target, &target,
                 glm::vec4(to, 0.0f, 0.0f), duration);
}

Tween Tweens::Resize(ui::RectTransform& target, glm::vec2 sizeDelta, float duration) {
    return Start(Kind::SizeDelta, target.gameObject(), &target, &target,
                 glm::vec4(sizeDelta, 0.0f, 0.0f), duration);
}

Tween Tweens::Fade(ui::CanvasGroup& target, float alpha, float duration) {
    return Start(Kind::GroupAlpha, target.gameObject(), &target, &target,
                 glm::vec4(alpha, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Fade(ui::Graphic& target, float alpha, float duration) {
    return Start(Kind::GraphicAlpha, target.gameObject(), &target, &target,
                 glm::vec4(alpha, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Color(ui::Graphic& target, glm::vec4 color, float duration) {
    return Start(Kind::GraphicColor, target.gameObject(), &target, &target, color, duration);
}

// A float has no part to write, so target and component stay null. Only the owner ties it to the
// scene, which is why it can be ended through its object but not through a Transform.
Tween Tweens::Float(GameObject& owner, float from, float to, float duration, FloatSetter set) {
    if (!set) {
        throw std::invalid_argument("a float tween needs a setter");
    }
    Tween tween =
        Start(Kind::Float, owner, nullptr, nullptr, glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
    Slot& slot = SlotAt(tween.slot_);
    // With no target to read a start value from, the caller's value is stored here, replacing the
    // zero set by Start.
    slot.from.x = from;
    slot.set = std::move(set);
    return tween;
}

// Advancing the generation makes all existing handles stale at once. The slot stays in running_
// and keeps its callbacks, so the callers' loops stay valid and a callback that kills its own
// tween is not destroyed while it runs. Call it only on a live slot, or liveCount_ is lowered
// twice.
void Tweens::End(Slot& slot) {
    slot.state = Slot::State::Ended;
    ++slot.generation;
    // After 4294967295 the counter wraps to 0, which is reserved for handles that name nothing, so
    // it moves on to 1.
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    --liveCount_;
}

// Iterating directly is fine because End neither changes running_ nor calls game code.
template <class Match>
int Tweens::KillWhere(const Match& match) {
    int ended = 0;
    for (const std::uint32_t index : running_) {
        Slot& slot = SlotAt(index);
        if (slot.live() && match(slot)) {
            End(slot);
            ++ended;
        }
    }
    return ended;
}

template <class Match>
int Tweens::CompleteWhere(const Match& match) {
    int ended = 0;
    // By index: completion callbacks may start tweens, which are left alone.
    const std::size_t count = running_.size();
    // With three tweens running, a callback that starts a fourth may reallocate running_, which
    // would break an iterator; the index stays good and the loop still stops after the third.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = running_[i];
        Slot& slot = SlotAt(index);
        // Liveness is tested afresh at each step, since a callback of an earlier tween may have
        // ended this one; such a tween is not counted.
        if (slot.live() && match(slot)) {
            Finish(index);
            ++ended;
        }
    }
    return ended;
}

// Ended slots linger in running_, so without the live() test a target would still seem to be
// tweening right after a kill.
template <class Match>
bool Tweens::AnyWhere(const Match& match) const {
    for (const std::uint32_t index : running_) {
        const Slot& slot = SlotAt(index);
        if (slot.live() && match(slot)) {
            return true;
        }
    }
    return false;
}

int Tweens::Kill(const Transform& target) {
    return KillWhere([&](const Slot& slot) { return slot.target == &target; });
}
int Tweens::Kill(const Component& target) {
    return KillWhere([&](const Slot& slot) { return slot.target == &target; });
}
int Tweens::Kill(const GameObject& object) {
    return KillWhere([&](const Slot& slot) { return slot.object == &object; });
}
int Tweens::Complete(const Transform& target) {
    return CompleteWhere([&](const Slot& slot) { return slot.target == &target; });
}
int Tweens::Complete(const Component& target) {
    return CompleteWhere([&](const Slot& slot) { return slot.target == &target; });
}
int Tweens::Complete(const GameObject& object) {
    return CompleteWhere([&](const Slot& slot) { return slot.object == &object; });
}
bool Tweens::IsTweening(const Transform& target) const {
    return AnyWhere([&](const Slot& slot) { return slot.target == &target; });
}
bool Tweens::IsTweening(const Component& target) const {
    return AnyWhere([&](const Slot& slot) { return slot.target == &target; });
}
bool Tweens::IsTweening(const GameObject& object) const {
    return AnyWhere([&](const Slot& slot) { return slot.object == &object; });
}

void Tweens::KillAll() {
    KillWhere([](const Slot&) { return true; });
}

// Called before the memory is freed, so the slot's pointers can still be followed. The component
// test is skipped for transforms and floats, whose component is null.
void Tweens::BeforeFree() {
    KillWhere([](const Slot& slot) {
        return slot.object->destroyRequested() ||
               (slot.component && slot.component->destroyRequested());
    });
}

Tween& Tween::SetEase(Ease ease) {
    if (Tweens::Slot* slot = Tweens::Find(*this)) {
        slot->ease = ease;
    }
    return *this;
}

// The value is checked before the handle, so a bad delay throws even when the tween has ended.
Tween& Tween::SetDelay(float seconds) {
    CheckSeconds("delay", seconds);
    Tweens::Slot* slot = Tweens::Find(*this);
    if (slot && slot->state == Tweens::Slot::State::Waiting) {
        slot->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (Tweens::Slot* slot = Tweens::Find(*this)) {
        slot->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (Tweens::Slot* slot = Tweens::Find(*this)) {
        slot->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (Tweens::Slot* slot = Tweens::Find(*this)) {
        slot->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (Tweens::Slot* slot = Tweens::Find(*this)) {
        slot->onComplete = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const {
    return Tweens::Find(*this) != nullptr;
}

void Tween::Kill() {
    if (Tweens::Slot* slot = Tweens::Find(*this)) {
        tweens_->End(*slot);
    }
}

// Finish takes a bare index and cannot tell whose tween is in it, so the handle must be checked
// first; a stale one could otherwise complete an unrelated tween.
void Tween::Complete() {
    if (Tweens::Find(*this)) {
        tweens_->Finish(slot_);
    }
}

}  // namespace engine
