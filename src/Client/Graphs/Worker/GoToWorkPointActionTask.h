#pragma once
// Sends a cashier to the serving spot of its counter (an IssueZone marked
// CounterKind), facing the way the spot faces, and puts it on duty (Work) once
// it stands there: a counter serves while somebody stands on its serving spot.
// With more than one counter of the kind, the first is manned. Ends with
// success on arrival.

#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Scene/Transform.h"

namespace Client {

template <class CounterKind>
class GoToWorkPointActionTask : public EntityActionTask {
    GN_TYPE(GoToWorkPointActionTask, EntityActionTask)

protected:
    void Setup(Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = this->world();
        _counters = &world.Filter<CounterKind>().template Inc<IssueZone>().End();
        _issueZones = &world.GetPool<IssueZone>();
        _moveTargets = &world.GetPool<MoveTarget>();
        _works = &world.GetPool<Work>();
    }

    /// Throws std::logic_error (a broken link) for a counter whose serving spot
    /// has no entity.
    void OnExecute() override {
        const int worker = Owner();
        if (_counters->GetEntitiesCount() == 0) {
            return;
        }
        const int counter = *_counters->begin();
        const engine::GameObject* spot = _issueZones->Get(counter).givingObject;
        RequireLinkedEntity(this->typeName(), world(), counter, spot, "serving spot");
        MoveTarget& target =
            _moveTargets->Has(worker) ? _moveTargets->Get(worker) : _moveTargets->Add(worker);
        target.position = spot->transform().position();
        target.rotation = spot->transform().rotation();
    }

    void OnUpdate() override {
        const int worker = Owner();
        // The bots' movement takes the target away on arrival.
        if (_moveTargets->Has(worker)) {
            return;
        }
        if (!_works->Has(worker)) {
            _works->Add(worker);
        }
        EndAction(true);
    }

private:
    engine::ecs::Filter* _counters = nullptr;
    engine::ecs::Pool<IssueZone>* _issueZones = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Work>* _works = nullptr;
};

}  // namespace Client
