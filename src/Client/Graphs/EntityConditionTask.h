#pragma once
// The base of the game's condition tasks about their owner's entity, as EntityActionTask is for
// actions.

#include "Client/Graphs/TaskOwner.h"
#include "Gannet/Graphs/GNConditionTask.h"

namespace Client {

class EntityConditionTask : public Gannet::GNConditionTask<> {
    GN_TYPE(EntityConditionTask, Gannet::GNConditionTask<>)
protected:
    /// Throws std::logic_error when no worlds service is bound or the owner object has no
    /// GNEntity.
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
