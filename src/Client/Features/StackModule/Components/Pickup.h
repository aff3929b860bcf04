#pragma once
// An item that can be picked up, and what its landing in a stack does.

namespace Client {

struct Pickup {
    /// Amount credited to the wallet when addToItem is set.
    int count = 0;
    /// Credit the item's first tag to the wallet when it lands.
    bool addToItem = false;
    /// Consumed on landing: accepted even by a full stack, never entered in its columns.
    bool destroyOnComplete = false;

    static void DescribeFields(auto& fields) {
        fields.Field("count", &Pickup::count)
            .Field("addToItem", &Pickup::addToItem)
            .Field("destroyOnComplete", &Pickup::destroyOnComplete);
    }
};

}  // namespace Client
