#pragma once
// The easing curves GNMathfxHelper::CurvedValue understands. The numbers are stored in authored
// data, so they never change.

namespace Gannet {

enum class TweenAnimationCurve : int {
    EaseInOut = 0,
    EaseOut = 1,
    EaseIn = 2,
    Berp = 3,
    Bounce = 4,
    Lerp = 5,
    Clerp = 6,
};

}  // namespace Gannet
