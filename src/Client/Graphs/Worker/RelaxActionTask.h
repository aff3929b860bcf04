#pragma once
// A collector or cleaner rests (walking to or standing at its relax point) while there is nothing
// for it to pick up; on the first item of the Pickables filter it goes on duty (Work) and ends with
// success. A walk under way is left alone: the work systems send the worker on once it has arrived.

#include "Client/ECS/Components/Marks.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"

namespace Client {

template <engine::ecs::Filter& (*Pickables)(engine::ecs::World&)>
class RelaxActionTask : public EntityActionTask {
    GN_TYPE(RelaxActionTask, EntityActionTask)

protected:
    void Setup(Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = this->world();
        _pickables = &Pickables(world);
        _works = &world.GetPool<Work>();
    }

    void OnUpdate() override {
        const int worker = Owner();
        if (_pickables->GetEntitiesCount() == 0) {
            return;
        }
        if (!_works->Has(worker)) {
            _works->Add(worker);
        }
        EndAction(true);
    }

private:
    engine::ecs::Filter* _pickables = nullptr;
    engine::ecs::Pool<Work>* _works = nullptr;
};

}  // namespace Client
