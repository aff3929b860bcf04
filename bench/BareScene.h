#pragma once
// The scene graph and the services it needs and nothing else: every benchmark's world starts
// from it.

#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

namespace bench_support {

struct BareScene {
    engine::ComponentRegistry registry;
    engine::Time time;
    engine::Random random{5};
    engine::Routines routines{time};
    engine::SceneGraph graph{engine::SceneServices{registry, time, random, routines}};
};

}  // namespace bench_support
