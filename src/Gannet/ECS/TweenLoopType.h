#pragma once
// How a hand-made tween goes on after its end; kept for the tweens' authored data. The numbers
// are stored in authored data, so they never change.

namespace Gannet {

enum class TweenLoopType : int {
    None = 0,
    Repeat = 1,
    Continuous = 2,
    YoYo = 3,
};

}  // namespace Gannet
