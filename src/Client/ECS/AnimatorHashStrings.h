#pragma once
// The identifiers of the animator parameters the game sets, so that no system hashes a name
// per frame: each is the engine's CRC-32 of the parameter's name, computed by the compiler.

#include "Engine/Animation/AnimatorHash.h"

namespace Client {

struct AnimatorHashStrings {
    AnimatorHashStrings() = delete;

    static constexpr int Work_b = engine::AnimatorNameHash("Work_b");
    static constexpr int Dropped_b = engine::AnimatorNameHash("Dropped_b");
    static constexpr int Picked_b = engine::AnimatorNameHash("Picked_b");
    static constexpr int Down = engine::AnimatorNameHash("Down");
    static constexpr int Multiplier = engine::AnimatorNameHash("Multiplier");
    /// The walk animation's speed (float).
    static constexpr int Speed = engine::AnimatorNameHash("Speed");
    static constexpr int Lie_b = engine::AnimatorNameHash("Lie_b");
    static constexpr int LoungersInHand_b = engine::AnimatorNameHash("LoungersInHand_b");
    static constexpr int Leveling_b = engine::AnimatorNameHash("Leveling_b");
    static constexpr int Sit_b = engine::AnimatorNameHash("Sit_b");
    static constexpr int Cry_b = engine::AnimatorNameHash("Cry_b");
    static constexpr int CryType_int = engine::AnimatorNameHash("CryType_int");
};

}  // namespace Client
