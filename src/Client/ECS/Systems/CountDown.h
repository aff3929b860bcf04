#pragma once
// The timers that small systems count down: each entity's timer field loses the frame's
// duration, and the timer component goes once the field is no longer above 0.

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"

namespace Client {

template <class Timer>
void CountDown(engine::ecs::Filter& timers, engine::ecs::Pool<Timer>& pool, float Timer::*seconds,
               float frameTime) {
    for (const int entity : timers) {
        float& left = pool.Get(entity).*seconds;
        left -= frameTime;
        if (!(left > 0.0f)) {
            pool.Del(entity);
        }
    }
}

}  // namespace Client
