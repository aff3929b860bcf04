#pragma once
// A request, on an entity of its own, to credit the wallet: StackAddItemSystem adds it and
// removes the request (and so the entity). The money label reads the requests of the frame.

#include "Gannet/Tags/GNTag.h"

namespace Client {

struct StackAddItem {
    Gannet::GNTag itemTag;
    int count = 0;
};

}  // namespace Client
