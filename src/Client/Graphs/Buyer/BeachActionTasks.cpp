#include "Client/Graphs/Buyer/BeachActionTasks.h"

#include <stdexcept>

namespace Client {

void GoToBeachActionTask::Setup(Gannet::IGNContainer& container) {
    _settings = container.Resolve<GameSettingsService>();
    if (!_settings) {
        throw std::logic_error("no settings service is bound");
    }
    _moveTargets = &world().GetPool<MoveTarget>();
    _walks = &world().GetPool<Walk>();
    _waits = &world().GetPool<Wait>();
}

// The stroll starts from where the visitor stands, at the head of the beach's queue: it walks
// from point to point of the sand, not to the beach's centre first.
void GoToBeachActionTask::OnUpdate() {
    const int visitor = Owner();
    if (_moveTargets->Has(visitor)) {
        _moveTargets->Del(visitor);
    }
    Walk& walk = _walks->Has(visitor) ? _walks->Get(visitor) : _walks->Add(visitor);
    walk.walkTime = _settings->BuyerSettings().WalkTime();
    walk.canSit = false;
    if (!_waits->Has(visitor)) {
        _waits->Add(visitor);
    }
    EndAction(true);
}

void WalkOnBeachActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _waits = &world().GetPool<Wait>();
    _beachTargets = &world().GetPool<BeachTarget>();
}

void WalkOnBeachActionTask::OnUpdate() {
    const int visitor = Owner();
    if (_waits->Has(visitor)) {
        return;
    }
    if (_beachTargets->Has(visitor)) {
        _beachTargets->Del(visitor);
    }
    EndAction(true);
}

}  // namespace Client
