#pragma once
// An authored curve: keyframes of time, value and in and out tangents (slopes, value per unit of
// time), evaluated as a cubic Hermite segment between each two keys and constant outside them.
// Flights, fades and scales sample one at their progress.
//
// A curve never changes once made, so its keys are shared between copies: copying one (into a
// component that a system adds every pickup, say) allocates nothing.

#include <memory>
#include <span>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// The slope arriving at the key from the left.
    float inTangent = 0.0f;
    /// The slope leaving the key to the right.
    float outTangent = 0.0f;

    /// In scene files: {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0}, any part
    /// left out is 0.
    static void DescribeFields(auto& fields) {
        fields.Field("time", &Keyframe::time)
            .Field("value", &Keyframe::value)
            .Field("inTangent", &Keyframe::inTangent)
            .Field("outTangent", &Keyframe::outTangent);
    }
};

class AnimationCurve {
public:
    /// No keys: evaluates to 0 everywhere.
    AnimationCurve() = default;
    /// Throws std::invalid_argument, naming the key ("[2]: time ..."), unless every number is
    /// finite and the times strictly increase.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The first key's value before it, the last key's after it, a Hermite segment between two.
    float Evaluate(float time) const;

    std::span<const Keyframe> keys() const;
    bool empty() const { return !keys_; }

private:
    std::shared_ptr<const std::vector<Keyframe>> keys_;
};

}  // namespace engine
