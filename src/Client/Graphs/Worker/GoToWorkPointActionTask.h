#pragma once
// Sends a cashier to the serving spot of its counter (an IssueZone marked CounterKind), facing the
// way the spot faces, following the spot while it moves, and puts it on duty (Work) once it stands
// there: a counter serves while somebody stands on its serving spot. With more than one counter of
// the kind, the first is manned. Ends with success on arrival.

#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

template <class CounterKind>
class GoToWorkPointActionTask : public EntityActionTask {
    GN_TYPE(GoToWorkPointActionTask, EntityActionTask)

protected:
    void Setup(Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = this->world();
        _counters = &world.Filter<CounterKind>().template Inc<IssueZone>().End();
        _issueZones = &world.GetPool<IssueZone>();
        _transforms = &world.GetPool<Gannet::TransformRef>();
        _moveTargets = &world.GetPool<MoveTarget>();
        _works = &world.GetPool<Work>();
    }

    /// Throws std::logic_error (a broken link) for a counter whose serving spot has no entity.
    void OnExecute() override {
        const int worker = Owner();
        _spot = {};
        if (_counters->GetEntitiesCount() == 0) {
            return;
        }
        const int counter = *_counters->begin();
        _spot = world().PackEntity(RequireLinkedEntity(this->typeName(), world(), counter,
                                                       _issueZones->Get(counter).givingObject,
                                                       "serving spot"));
        if (!_moveTargets->Has(worker)) {
            _moveTargets->Add(worker);
        }
        Follow(worker);
    }

    void OnUpdate() override {
        const int worker = Owner();
        // The bots' movement takes the target away on arrival.
        if (_moveTargets->Has(worker)) {
            Follow(worker);
            return;
        }
        if (!_works->Has(worker)) {
            _works->Add(worker);
        }
        EndAction(true);
    }

private:
    // A counter bought a moment ago still grows into place: the walk follows its serving spot.
    void Follow(int worker) {
        int spot = 0;
        if (!_spot.Unpack(&world(), spot)) {
            return;
        }
        const engine::Transform& place = RequireTransform(this->typeName(), *_transforms, spot);
        MoveTarget& target = _moveTargets->Get(worker);
        target.position = place.position();
        target.rotation = place.rotation();
    }

    engine::ecs::PackedEntity _spot;
    engine::ecs::Filter* _counters = nullptr;
    engine::ecs::Pool<IssueZone>* _issueZones = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Work>* _works = nullptr;
};

}  // namespace Client
