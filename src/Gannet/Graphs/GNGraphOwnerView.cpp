#include "Gannet/Graphs/GNGraphOwnerView.h"

#include "Engine/Graphs/BehaviourTreeOwner.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/GameObject.h"

#include <vector>

namespace Gannet {

namespace {

// State machines first, then trees, each kind in component order.
template <class Act>
void ForEachOwner(const engine::GameObject& object, Act act) {
    std::vector<engine::graphs::StateMachineOwner*> machines;
    object.GetComponents(machines);
    for (auto* owner : machines) {
        act(*owner);
    }
    std::vector<engine::graphs::BehaviourTreeOwner*> trees;
    object.GetComponents(trees);
    for (auto* owner : trees) {
        act(*owner);
    }
}

}  // namespace

void GNGraphOwnerView::Init() {
    _initialised = true;
    StartGraphs();
}

void GNGraphOwnerView::OnEnable() {
    // The first enabling comes before the injection, and the entity root's entity.
    if (_initialised) {
        StartGraphs();
    }
}

void GNGraphOwnerView::StartGraphs() {
    ForEachOwner(gameObject(), [](engine::graphs::GraphOwner& owner) { owner.StartGraph(); });
}

void GNGraphOwnerView::OnDestroy() {
    ForEachOwner(gameObject(), [](engine::graphs::GraphOwner& owner) { owner.StopGraph(true); });
}

}  // namespace Gannet
