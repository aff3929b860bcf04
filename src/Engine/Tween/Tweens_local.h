#pragma once
// The manager's slot: one tween's target, timing, values and callbacks.

#include "Engine/Tween/Tweens.h"

namespace engine {

enum class Tweens::Kind : std::uint8_t {
    Position,
    LocalPosition,
    LocalY,
    Jump,
    LocalJump,
    Rotation,
    LocalRotation,
    Scale,
    AnchoredPosition,
    SizeDelta,
    GroupAlpha,
    GraphicAlpha,
    GraphicColor,
    Float,
};

struct Tweens::Slot {
    enum class State : std::uint8_t { Free, Waiting, Playing, Ended };

    // The object whose removal ends the tween, and the part written (a Transform or a
    // component; null for a float). `component` is set when the part is a component.
    GameObject* object = nullptr;
    void* target = nullptr;
    Component* component = nullptr;
    std::uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Float;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    int jumps = 1;
    float jumpHeight = 0.0f;
    float delay = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    // Vectors in x, y, z; rotations as x, y, z, w; floats and alphas in x.
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    FloatSetter set;

    bool live() const { return state == State::Waiting || state == State::Playing; }
};

/// A rotation kept in a slot's values.
inline glm::vec4 PackRotation(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat UnpackRotation(const glm::vec4& v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

}  // namespace engine
