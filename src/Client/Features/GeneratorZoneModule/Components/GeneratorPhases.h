#pragma once
// The phase of a generator, on the machine's entity: idle (none of these), inputs on their way
// (GeneratorPickup), crafting (GeneratorCraftTimer), an item ready to throw out (GeneratorDrop),
// cooling down (GeneratorCooldownTimer), idle again.

namespace Client {

/// The inputs have been called in and fly to the machine.
struct GeneratorPickup {};

struct GeneratorCraftTimer {
    /// Seconds worked so far.
    float Timer = 0.0f;
    /// Seconds the work takes.
    float MaxTimer = 0.0f;
};

/// An item is made and waits to be thrown onto the output stack.
struct GeneratorDrop {};

struct GeneratorCooldownTimer {
    /// Seconds left.
    float Timer = 0.0f;
};

}  // namespace Client
