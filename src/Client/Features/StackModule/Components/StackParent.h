#pragma once
// A carrier with several stacks (the player: cash and goods): each item goes to the first child
// stack whose item tags share one with the item's.

#include "Client/Objects/StackChild.h"

#include <vector>

namespace Client {

struct StackParent {
    std::vector<StackChild> stacks;
    static void DescribeFields(auto& fields) { fields.Field("stacks", &StackParent::stacks); }
};

}  // namespace Client
