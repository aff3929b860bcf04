#pragma once
// The height a flight into a stack adds over its progress. The engine's animation curves are not
// in yet: until they are, a stack's curve has no keys and adds no height (the engine's curve with
// no keys is 0 everywhere too). Every reader goes through EvaluateMoveCurve, so taking the
// engine's curve changes this header alone (and lets Stack author "moveCurve").

namespace Client {

struct MoveCurve {};

/// The height added at progress `t` (0 at take-off, 1 on landing).
inline float EvaluateMoveCurve(const MoveCurve& /*curve*/, float /*t*/) {
    return 0.0f;
}

}  // namespace Client
