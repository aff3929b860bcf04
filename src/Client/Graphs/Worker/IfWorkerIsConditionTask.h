#pragma once
// Holds when the worker has the role Role: the workers' graph routes each
// worker by them.

#include "Client/Graphs/Worker/WorkerTask.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/Graphs/GNConditionTask.h"

namespace Client {

template <class Role>
class IfWorkerIsConditionTask : public WorkerTask<Gannet::GNConditionTask<>> {
    GN_TYPE(IfWorkerIsConditionTask, WorkerTask<Gannet::GNConditionTask<>>)

protected:
    void InitWork(engine::ecs::World& world) override { _roles = &world.GetPool<Role>(); }
    bool OnCheck() override { return _roles->Has(Owner()); }

private:
    engine::ecs::Pool<Role>* _roles = nullptr;
};

}  // namespace Client
