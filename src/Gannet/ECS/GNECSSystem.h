#pragma once
// The base of every game system. The context root adds systems to its groups; when a group is
// initialised, each system takes the group's shared object as the container, is injected from
// it (its marked members set, its marked methods called) and then runs Setup, where it builds
// its filters, fetches its pools and resolves its services once. Each run of the group calls
// Tick. An error from Tick is not caught here: it ends the group's pass.
//
// A system declares GN_TYPE(TheirSystem, GNECSSystem) and overrides Setup and Tick.

#include "Engine/Core/Time.h"
#include "Engine/Ecs/System.h"
#include "Engine/Ecs/Systems.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/Core/IGNInjectable.h"

namespace Gannet {

class GNECSSystem : public engine::ecs::System, public virtual IGNInjectable {
    GN_TYPE(GNECSSystem, IGNInjectable)
public:
    /// Injects this system from the group's container, then calls Setup. Throws
    /// std::logic_error when the group's shared object is not an IGNContainer*.
    void Init(engine::ecs::Systems& systems) final;
    /// Calls Tick.
    void Run(engine::ecs::Systems& systems) final;

protected:
    /// The frame clock: inside the fixed group its deltaTime is the fixed step. Throws
    /// std::logic_error before any context root exists.
    const engine::Time& time() const;

    /// Once, after injection and before any Tick.
    virtual void Setup(engine::ecs::Systems& /*systems*/, IGNContainer& /*container*/) {}
    /// Once per run of the group.
    virtual void Tick(engine::ecs::Systems& /*systems*/) {}
};

}  // namespace Gannet
