#pragma once
// A sand hill: its height is its scene object's local scale along z, between the clean height
// (BeachSettings::minScale) and maxHeight on a fully polluted beach.

#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct Hill {
    /// Drawn at start in [0.5, 1.5]; an authored value is never used, so hills differ.
    float maxHeight = 0.0f;
};

/// The hill's height is easing from beforeHeight to afterHeight; a new target replaces it,
/// starting from the height reached so far.
struct ChangeHillHeight {
    float beforeHeight = 0.0f;
    float afterHeight = 0.0f;
    /// Seconds the whole change takes.
    float animationTime = 0.0f;
    /// Seconds elapsed.
    float timer = 0.0f;
};

/// The tool has flattened the hill since the last pollution step.
struct HasBeenCleaned {};

/// The visitor has just been counted on the beach; taken off again when it strolls there (its
/// chance to build a castle) and when it goes back to its pool.
struct Entered : Gannet::IGNPoolRemove {};
GN_POOL_REMOVE(Entered);

}  // namespace Client
