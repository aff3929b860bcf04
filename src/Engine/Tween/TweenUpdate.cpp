// The frame's step of every tween, and the end of a tween, in time or by Complete.

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens_local.h"

#include <exception>
#include <stdexcept>

namespace engine {

void Tweens::Update() {
    if (updating_) {
        throw std::logic_error("Tweens::Update runs from the frame loop, not from a tween");
    }
    updating_ = true;
    const float scaled = time_.deltaTime();
    const float unscaled = time_.unscaledDeltaTime();
    // Tweens started from callbacks join the end of the list and wait for the next update.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Advance(running_[i], scaled, unscaled);
    }
    ReleaseEnded();
    updating_ = false;
}

void Tweens::Advance(std::uint32_t index, float scaledDelta, float unscaledDelta) {
    Slot& slot = SlotAt(index);
    if (!slot.live()) {
        return;
    }
    float delta = slot.unscaled ? unscaledDelta : scaledDelta;
    if (slot.state == Slot::State::Waiting) {
        slot.delay -= delta;
        if (slot.delay > 0.0f) {
            return;
        }
        // What the frame had left after the delay counts as play.
        delta = -slot.delay;
        if (!Begin(index)) {
            return;
        }
    }
    slot.elapsed += delta;
    if (slot.elapsed >= slot.duration) {
        Finish(index);
        return;
    }
    const float e = Evaluate(slot.ease, slot.elapsed / slot.duration);
    if (Run(index, [e](Slot& playing) { WriteTarget(playing, e); }) && slot.onUpdate) {
        Run(index, [](Slot& playing) { playing.onUpdate(); });
    }
}

bool Tweens::Begin(std::uint32_t index) {
    Slot& slot = SlotAt(index);
    slot.from = ReadTarget(slot);
    slot.delay = 0.0f;
    slot.state = Slot::State::Playing;
    return !slot.onStart || Run(index, [](Slot& starting) { starting.onStart(); });
}

void Tweens::Finish(std::uint32_t index) {
    Slot& slot = SlotAt(index);
    if (slot.state == Slot::State::Waiting && !Begin(index)) {
        return;
    }
    // Ended first: a kill or complete from its own last callbacks finds nothing to do, and the
    // slot is not reused before the next update.
    End(slot);
    try {
        WriteTarget(slot, 1.0f);
        if (slot.onUpdate) {
            slot.onUpdate();
        }
        if (slot.onComplete) {
            slot.onComplete();
        }
    } catch (const std::exception& error) {
        LogError("a tween's callback failed: {}", error.what());
    }
}

template <class Code>
bool Tweens::Run(std::uint32_t index, const Code& code) {
    Slot& slot = SlotAt(index);
    const std::uint32_t generation = slot.generation;
    try {
        code(slot);
    } catch (const std::exception& error) {
        LogError("a tween's callback failed, the tween ends: {}", error.what());
        if (slot.generation == generation) {
            End(slot);
        }
        return false;
    }
    return slot.generation == generation;
}

void Tweens::ReleaseEnded() {
    std::size_t kept = 0;
    for (const std::uint32_t index : running_) {
        Slot& slot = SlotAt(index);
        if (slot.live()) {
            running_[kept++] = index;
            continue;
        }
        // What the callbacks captured goes now, with the targets they may point at.
        slot.state = Slot::State::Free;
        slot.onStart.Reset();
        slot.onUpdate.Reset();
        slot.onComplete.Reset();
        slot.set.Reset();
        slot.object = nullptr;
        slot.target = nullptr;
        slot.component = nullptr;
        free_.push_back(index);
    }
    running_.resize(kept);
}

}  // namespace engine
