/*
 * Checks keyframes once, when a curve is made, and evaluates the curve from them afterwards. The
 * constructor insists on finite numbers and strictly rising times, which lets Evaluate search by
 * bisection and divide by the gap between two keys without testing for zero. A null keys_ stands
 * for a curve without keys.
 */
#include "Engine/Math/AnimationCurve.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

void CheckKey(const Keyframe& key, const Keyframe* previous, std::size_t index) {
    const auto fail = [index](const std::string& what) {
        throw std::invalid_argument(fmt::format("[{}]: {}", index, what));
    };
    const std::pair<const char*, float> numbers[] = {{"time", key.time},
                                                     {"value", key.value},
                                                     {"inTangent", key.inTangent},
                                                     {"outTangent", key.outTangent}};
    for (const auto& [name, number] : numbers) {
        if (!std::isfinite(number)) {
            fail(fmt::format("{} is not a finite number", name));
        }
    }
    if (previous && !(key.time > previous->time)) {
        fail(fmt::format("time {} does not come after the previous key's {}", key.time,
                         previous->time));
    }
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        CheckKey(keys[i], i > 0 ? &keys[i - 1] : nullptr, i);
    }
    // An empty list leaves keys_ null, so Evaluate never calls front() or back() on an empty
    // vector.
    if (!keys.empty()) {
        keys_ = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
    }
}

std::span<const Keyframe> AnimationCurve::keys() const {
    return keys_ ? std::span<const Keyframe>(*keys_) : std::span<const Keyframe>();
}

float AnimationCurve::Evaluate(float time) const {
    if (!keys_) {
        return 0.0f;
    }
    const std::vector<Keyframe>& keys = *keys_;
    // Negated so that a NaN time also returns here and never reaches the search.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after `time`: the segment ends there.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // `next` is neither the first key nor the end, because times outside the keys have already
    // returned.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor `span`. Keys (0, 0) and (2, 1) with
    // flat tangents give, at time 1, s = 0.5 and the value -0.25 + 0.75 = 0.5.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
