#pragma once
// The visitor strolls on the beach until walkTime runs out; canSit says whether it may sit down
// at its next stop (never twice in a row).

namespace Client {

struct Walk {
    /// Seconds left.
    float walkTime = 0.0f;
    bool canSit = false;
};

}  // namespace Client
