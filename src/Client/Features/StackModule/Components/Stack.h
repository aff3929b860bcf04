#pragma once
// A stack: columns of items anchored at target transforms, on whoever owns one (a carrier, a
// zone). Items enter through the transfer protocol (PickupAction, then StackPickupSystem and
// StackMoveSystem); the columns list them bottom first.

#include "Client/Objects/StackContent.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"

#include <string>
#include <vector>

namespace Client {

struct Stack {
    /// Seconds an item takes to fly into this stack.
    float pickupTime = 0.0f;
    /// One anchor per column.
    std::vector<engine::Transform*> stackTargetTransforms;
    /// One list per column, bottom item first; made by Init, never authored.
    std::vector<std::vector<StackContent>> StacksContent;
    /// Capacity of a stack that is not the player's, all columns together; -1 for no limit.
    int maxObjStackCount = -1;
    /// Height added to a flight at its progress (0 at take-off, 1 on landing).
    engine::AnimationCurve moveCurve;
    /// The capacity is the player's "PlayerParameters/StackCapacity" upgrade instead.
    bool isPlayerStack = false;

    /// One empty column per anchor.
    static void Init(Stack& stack) {
        stack.StacksContent.assign(stack.stackTargetTransforms.size(), {});
    }

    /// Before an item joins `column`: a bounded stack's column takes room at once for all it
    /// can hold (items go to the shortest column), so that filling it allocates only once.
    void MakeRoom(std::vector<StackContent>& column) const {
        if (maxObjStackCount <= 0 || column.size() < column.capacity()) {
            return;
        }
        const std::size_t columns = StacksContent.size();
        const std::size_t perColumn =
            (static_cast<std::size_t>(maxObjStackCount) + columns - 1) / columns;
        if (column.size() < perColumn) {
            column.reserve(perColumn);
        }
    }

    /// Every item goes to a column: a stack has at least one, each on an anchor.
    static void Validate(const Stack& stack) {
        if (stack.stackTargetTransforms.empty()) {
            throw engine::AuthoringError("stackTargetTransforms", "needs at least one anchor");
        }
        for (std::size_t i = 0; i < stack.stackTargetTransforms.size(); ++i) {
            if (!stack.stackTargetTransforms[i]) {
                throw engine::AuthoringError("stackTargetTransforms",
                                             "anchor [" + std::to_string(i) + "] is not set");
            }
        }
    }

    static void DescribeFields(auto& fields) {
        fields.Field("pickupTime", &Stack::pickupTime)
            .Field("stackTargetTransforms", &Stack::stackTargetTransforms)
            .Field("maxObjStackCount", &Stack::maxObjStackCount)
            .Field("moveCurve", &Stack::moveCurve)
            .Field("isPlayerStack", &Stack::isPlayerStack);
    }
};

}  // namespace Client
