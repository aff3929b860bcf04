#pragma once
// A collector or cleaner on duty stays on it while items of the Pickables filter are left and, once
// none is, until it has unloaded every item of kind Kind it carries; then it goes off duty (Work
// removed) and ends with success. Items of another kind in its stack do not keep it.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/WorkerModule/Pickables.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"

namespace Client {

template <class Kind, engine::ecs::Filter& (*Pickables)(engine::ecs::World&)>
class WorkAsActionTask : public EntityActionTask {
    GN_TYPE(WorkAsActionTask, EntityActionTask)

protected:
    void Setup(Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = this->world();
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
        if (_stacks->Has(worker) && Carries(world(), _stacks->Get(worker), *_kinds)) {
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
