#pragma once
// Sends a collector or cleaner off to the first relax point of its role (an object marked
// RelaxPoint), facing the way the point faces, in place of any walk it had, and ends with success
// at once: the worker rests while it walks there. Without a relax point the worker rests where it
// stands.

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

template <class RelaxPoint>
class GoToRelaxPointActionTask : public EntityActionTask {
    GN_TYPE(GoToRelaxPointActionTask, EntityActionTask)

protected:
    void Setup(Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = this->world();
        _points = &world.Filter<RelaxPoint>().End();
        _transforms = &world.GetPool<Gannet::TransformRef>();
        _moveTargets = &world.GetPool<MoveTarget>();
    }

    /// Throws std::logic_error (a broken link) for a relax point without a transform.
    void OnExecute() override {
        const int worker = Owner();
        if (_points->GetEntitiesCount() > 0) {
            const engine::Transform& point =
                RequireTransform(this->typeName(), *_transforms, *_points->begin());
            if (_moveTargets->Has(worker)) {
                _moveTargets->Del(worker);
            }
            MoveTarget& target = _moveTargets->Add(worker);
            target.position = point.position();
            target.rotation = point.rotation();
        }
        EndAction(true);
    }

private:
    engine::ecs::Filter* _points = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
};

}  // namespace Client
