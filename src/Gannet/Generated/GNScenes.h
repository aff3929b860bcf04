#pragma once
// Generated from assets/databases/Scenes.json by tools/gn_generate; do not edit.

#include "Gannet/Scenes/GNScene.h"

namespace Gannet::Generated {

struct GNScenes {
    static const GNScene& Levels__Level_1() {
        static const GNScene value("4525641c-9f56-4603-a65e-e6718daf859c", "Levels/Level 1");
        return value;
    }
    static const GNScene& Benchmarks__Stress() {
        static const GNScene value("70c4652f-4914-4d31-a66b-cf680c28fe52", "Benchmarks/Stress");
        return value;
    }
};

}  // namespace Gannet::Generated
