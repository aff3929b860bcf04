#pragma once
// Finding a carrier's sub-stack for a kind of item: the first of its StackParent.stacks whose
// item tags name the kind (the visitors' hands take bar food and loungers alike).

#include "Client/Features/StackModule/Components/StackParent.h"

#include <algorithm>

namespace Client {

/// The first sub-stack of `parent` that takes `itemTag`; null when none does.
inline const StackChild* FirstStackFor(const StackParent& parent, const Gannet::GNTag& itemTag) {
    for (const StackChild& child : parent.stacks) {
        const std::vector<Gannet::GNTag>& tags = child.ItemsTag();
        if (std::find(tags.begin(), tags.end(), itemTag) != tags.end()) {
            return &child;
        }
    }
    return nullptr;
}

}  // namespace Client
