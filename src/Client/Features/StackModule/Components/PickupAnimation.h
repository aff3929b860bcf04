#pragma once
// An item with an animator of its own (a lounger folds while carried): the names of the animator
// booleans that picking it up and dropping it set.

#include "Engine/Animation/Animator.h"

#include <string>

namespace Client {

struct PickupAnimation {
    engine::Animator* objectAnimator = nullptr;
    std::string pickAnimatorParameter;
    std::string dropAnimatorParameter;

    static void DescribeFields(auto& fields) {
        fields.Field("objectAnimator", &PickupAnimation::objectAnimator)
            .Field("pickAnimatorParameter", &PickupAnimation::pickAnimatorParameter)
            .Field("dropAnimatorParameter", &PickupAnimation::dropAnimatorParameter);
    }
};

}  // namespace Client
