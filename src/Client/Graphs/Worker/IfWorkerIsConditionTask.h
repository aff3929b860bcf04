#pragma once
// Holds when the worker has the role Role: the workers' graph routes each worker by them.

#include "Client/Graphs/EntityConditionTask.h"
#include "Engine/Ecs/Pool.h"

namespace Client {

template <class Role>
class IfWorkerIsConditionTask : public EntityConditionTask {
    GN_TYPE(IfWorkerIsConditionTask, EntityConditionTask)

protected:
    void Setup(Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = this->world();
        _roles = &world.GetPool<Role>();
    }
    bool OnCheck() override { return _roles->Has(Owner()); }

private:
    engine::ecs::Pool<Role>* _roles = nullptr;
};

}  // namespace Client
