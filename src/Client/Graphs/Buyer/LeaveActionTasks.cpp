/*
 * Holds the last steps of a visit, each a task on the Owner entity that leaves a component for
 * other code to act on. The walk to the exit alone waits across updates, while the other two tasks
 * end in OnExecute.
 */
#include "Client/Graphs/Buyer/LeaveActionTasks.h"

#include "Client/ECS/Systems/SystemErrors.h"

namespace Client {

void GoToExitActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _exits = &world().Filter<ExitPoint>().End();
    _moveTargets = &world().GetPool<MoveTarget>();
    _transforms = &world().GetPool<Gannet::TransformRef>();
}

void GoToExitActionTask::OnExecute() {
    const int visitor = Owner();
    // Each exit overwrites the target of the one before, so with exits 3 and 7 in that order the
    // visitor goes to 7.
    for (const int exit : *_exits) {
        const engine::Transform& place = RequireTransform(typeName(), *_transforms, exit);
        MoveTarget& target =
            _moveTargets->Has(visitor) ? _moveTargets->Get(visitor) : _moveTargets->Add(visitor);
        target.position = place.position();
        target.rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void GoToExitActionTask::OnUpdate() {
    // A missing MoveTarget counts as arrival; this task does not remove it itself.
    if (!_moveTargets->Has(Owner())) {
        EndAction(true);
    }
}

void DestroyActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _destroys = &world().GetPool<Destroy>();
}

void DestroyActionTask::OnExecute() {
    const int visitor = Owner();
    if (!_destroys->Has(visitor)) {
        _destroys->Add(visitor);
    }
    EndAction(true);
}

void DropTrashActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _drops = &world().GetPool<TrashDrop>();
}

void DropTrashActionTask::OnExecute() {
    const int visitor = Owner();
    // A TrashDrop already there keeps its own canBePickedUpByBot.
    if (!_drops->Has(visitor)) {
        _drops->Add(visitor).canBePickedUpByBot = true;
    }
    EndAction(true);
}

}  // namespace Client
