#include "Gannet/Graphs/GNGraphOwnerView.h"

#include "Engine/Graphs/BehaviourTreeOwner.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/GameObject.h"

#include <cstddef>

namespace Gannet {

namespace {

// The owners of one kind among the object's first `count` components, in component order.
template <class Owner, class Act>
void ForEachOwnerOf(const engine::GameObject& object, std::size_t count, Act& act) {
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* owner = dynamic_cast<Owner*>(object.components()[i].get())) {
            act(*owner);
        }
    }
}

// State machines first, then trees. Only the components there when it begins: a graph that
// starts may add more (nothing is removed before the end of the frame).
template <class Act>
void ForEachOwner(const engine::GameObject& object, Act act) {
    const std::size_t count = object.components().size();
    ForEachOwnerOf<engine::graphs::StateMachineOwner>(object, count, act);
    ForEachOwnerOf<engine::graphs::BehaviourTreeOwner>(object, count, act);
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
