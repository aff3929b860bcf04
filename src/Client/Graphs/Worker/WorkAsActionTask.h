#pragma once
// A collector or cleaner on duty stays on it while items of the Pickables
// filter are left and, once none is, until it has unloaded every item of kind
// Kind it carries; then it goes off duty (Work removed) and ends with success.
// Items of another kind in its stack do not keep it.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/WorkerModule/Pickables.h"
#include "Client/Graphs/Worker/WorkerTask.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/Graphs/GNActionTask.h"

namespace Client {

template <class Kind, engine::ecs::Filter& (*Pickables)(engine::ecs::World&)>
class WorkAsActionTask : public WorkerTask<Gannet::GNActionTask<>> {
    GN_TYPE(WorkAsActionTask, WorkerTask<Gannet::GNActionTask<>>)

protected:
    void InitWork(engine::ecs::World& world) override {
        _pickables = &Pickables(world);
        _kinds = &world.GetPool<Kind>();
        _stacks = &world.GetPool<Stack>();
        _works = &world.GetPool<Work>();
    }

    void OnUpdate() override {
        const int worker = Owner();
        if (_pickables->GetEntitiesCount() > 0) {
            return;
        }
        if (_stacks->Has(worker) && Carries(*_world, _stacks->Get(worker), *_kinds)) {
            return;
        }
        if (_works->Has(worker)) {
            _works->Del(worker);
        }
        EndAction(true);
    }

private:
    engine::ecs::Filter* _pickables = nullptr;
    engine::ecs::Pool<Kind>* _kinds = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<Work>* _works = nullptr;
};

}  // namespace Client
