#pragma once
// Breaking a castle: it collapses over `delay` seconds (CastleDestroySystem); a castle already
// collapsing keeps its own delay.

#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Engine/Ecs/Pool.h"

namespace Client {

inline void BreakCastle(engine::ecs::Pool<DestroyCastle>& breaking, int castle, float delay) {
    if (!breaking.Has(castle)) {
        breaking.Add(castle) = {.destroyDelay = delay, .isSetup = false};
    }
}

}  // namespace Client
