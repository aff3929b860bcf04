#pragma once

#include "Engine/Ecs/Fwd.h"

namespace engine::ecs {

// One step of a system group. Every hook does nothing unless overridden.
class System {
public:
    virtual ~System() = default;

    // Once, when the group is initialised, before any Run.
    virtual void Init(Systems& /*systems*/) {}
    // Once per run of the group. An exception ends the group's pass (see Systems::Run).
    virtual void Run(Systems& /*systems*/) {}
    // Once, when the group is destroyed.
    virtual void Destroy(Systems& /*systems*/) {}
};

}  // namespace engine::ecs
