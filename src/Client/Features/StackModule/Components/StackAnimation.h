#pragma once
// How a carried stack looks alive: StackAnimation leans its items with the carrier's motion
// (higher ones further) and eases them back at rest; StackAnimateHand tells the carrier's
// animator whether its arms hold anything.

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/AuthoringRules.h"

#include <string>

namespace Client {

struct StackAnimation {
    /// Share of the way to the leaning pose covered per second.
    float followSpeed = 0.0f;
    /// Lean per unit of speed and per item of height; negative trails the items behind.
    float amplitude = 0.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("followSpeed", &StackAnimation::followSpeed)
            .Field("amplitude", &StackAnimation::amplitude);
    }
};

struct StackAnimateHand {
    engine::Animator* animatorReference = nullptr;
    /// The animator boolean set while the stack holds at least one item.
    std::string setParameter;

    static void DescribeFields(auto& fields) {
        fields.Field("animatorReference", &StackAnimateHand::animatorReference)
            .Field("setParameter", &StackAnimateHand::setParameter);
    }
    static void Validate(const StackAnimateHand& hand) {
        engine::RequireSet("animatorReference", hand.animatorReference);
    }
};

}  // namespace Client
