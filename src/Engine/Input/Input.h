#pragma once
// Raw player input as the drivers see it: pointer (mouse or touch) and key events queued in the
// order they happened, and the keys held down. The windowed driver fills the queue from the
// platform's events, the headless driver from an input script; the UI event system and the game
// read it at the start of the frame, so both drivers play through the same path.

#include <glm/vec2.hpp>

#include <bitset>
#include <vector>

namespace engine {

enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Escape, F11, Count };

enum class PointerPhase { Down, Drag, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    /// 0 for the mouse; touches count from 1.
    int pointerId = 0;
    /// Screen pixels, origin at the bottom-left, y up.
    glm::vec2 position{0, 0};
};

struct KeyEvent {
    Key key = Key::Space;
    bool down = true;
};

/// Keys held down after the events delivered so far.
class Keyboard {
public:
    bool IsDown(Key key) const { return down_.test(static_cast<std::size_t>(key)); }
    void Apply(const KeyEvent& event) {
        down_.set(static_cast<std::size_t>(event.key), event.down);
    }
    void ReleaseAll() { down_.reset(); }

private:
    std::bitset<static_cast<std::size_t>(Key::Count)> down_;
};

/// The events of one frame. Cleared (keeping capacity) once the frame has read them.
class InputQueue {
public:
    void Push(const PointerEvent& event) { pointers_.push_back(event); }
    void Push(const KeyEvent& event) { keys_.push_back(event); }
    const std::vector<PointerEvent>& pointers() const { return pointers_; }
    const std::vector<KeyEvent>& keys() const { return keys_; }
    void Clear() {
        pointers_.clear();
        keys_.clear();
    }

private:
    std::vector<PointerEvent> pointers_;
    std::vector<KeyEvent> keys_;
};

}  // namespace engine
