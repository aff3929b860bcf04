#pragma once
// Generated from assets/databases/Scenes.json by tools/gn_generate; do not edit.

#include "Gannet/Scenes/GNScenesGroup.h"

namespace Gannet::Generated {

struct GNScenesGroups {
    static const GNScenesGroup& Levels() {
        static const GNScenesGroup value("1854b300-8e2a-45fb-8f81-a7154e187282", "Levels");
        return value;
    }
    static const GNScenesGroup& Benchmarks() {
        static const GNScenesGroup value("cd61dc4d-9e7d-4483-8479-2c08f80916e2", "Benchmarks");
        return value;
    }
};

}  // namespace Gannet::Generated
