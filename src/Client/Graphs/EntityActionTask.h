#pragma once
// The base of the game's action tasks that act on their owner's entity (visitors, workers): at
// its first use it takes its TaskOwner, then calls Setup(container) for the task's own filters,
// pools and services. Owner() is the live entity; a task whose owner's entity has died raises
// "<object name> has been destroyed".

#include "Client/Graphs/TaskOwner.h"
#include "Gannet/Graphs/GNActionTask.h"

namespace Client {

class EntityActionTask : public Gannet::GNActionTask<> {
    GN_TYPE(EntityActionTask, Gannet::GNActionTask<>)
protected:
    /// Throws std::logic_error when no worlds service is bound or the owner object has no
    /// GNEntity; the runtime then fails the task at every use.
    void Init(Gannet::IGNContainer* container) final {
        _owner.Take(*container, gameObject());
        Setup(*container);
    }
    virtual void Setup(Gannet::IGNContainer& /*container*/) {}

    engine::ecs::World& world() const { return _owner.world(); }
    int Owner() const { return _owner.Entity(); }

private:
    TaskOwner _owner;
};

}  // namespace Client
