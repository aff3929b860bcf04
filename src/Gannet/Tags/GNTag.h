#pragma once
// A tag: one kind of thing (an item, a building, a worker role, a player parameter). Its name
// is its group's name, a slash and its own ("Items/Cash"); it is equal to any tag of the same
// id, whatever the names.

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNTag : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
