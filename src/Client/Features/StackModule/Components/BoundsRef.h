#pragma once
// The box of an item's model, its centre relative to the item's position: a stack piles items
// by their half heights. Not authored by value: _BoundsRef measures it from the item's mesh when
// the item is made (BoundsRefAuthoring).

#include "Engine/Render/Bounds.h"

namespace Client {

struct BoundsRef {
    engine::Bounds bounds;
};

}  // namespace Client
