#pragma once
// The tags an entity carries. An entity without tags matches every tag set that is asked of
// it (see HasTag in GNTagMatching.h). Scene files write each tag as GNTypeJson.h says.

#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Gannet {

struct TagRef {
    std::vector<GNTag> tags;

    static void DescribeFields(auto& fields) { fields.Field("tags", &TagRef::tags); }
};

}  // namespace Gannet
