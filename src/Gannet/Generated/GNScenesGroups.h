#pragma once
// Generated from assets/databases/Scenes.json by tools/gn_generate; do not edit.

#include "Gannet/Scenes/GNScenesGroup.h"

namespace Gannet::Generated {

struct GNScenesGroups {
    static const GNScenesGroup& Levels() {
        static const GNScenesGroup value("1854b300-8e2a-45fb-8f81-a7154e187282", "Levels");
        return value;
    }
};

}  // namespace Gannet::Generated
