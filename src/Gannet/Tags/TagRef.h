#pragma once
// The tags an entity carries. An entity without tags matches every tag set that is asked of
// it (see HasTag in GNTagMatching.h).

#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Gannet {

struct TagRef {
    std::vector<GNTag> tags;
};

}  // namespace Gannet
