#pragma once
// A wait: systems that must wait skip entities that carry it; DelaySystem counts it down and
// removes it once it is no longer above zero.

namespace Client {

struct Delay {
    /// Seconds left.
    float time = 0.0f;
};

}  // namespace Client
