#pragma once
// Starts and stops the behaviour graphs of its scene object: when the view is injected (its
// Init) it starts every state-machine owner on the object, in component order, then every
// behaviour-tree owner, and it starts them again, from their beginning, each time the object is
// enabled after that (a pooled object taken for its next life; disabling the object stopped
// them); when it is destroyed it stops them in the same order, with success, while the object
// still exists (when the whole object goes, the owners have already stopped themselves with
// success as they were disabled, in component order). Author the owners with startOnEnable off
// and put the entity root before this view: the graph tasks read the entity at their first use,
// so the graphs must start only once the entity root has made its entity, which the view's
// injection guarantees and an owner's own enabling does not. At most one per object.

#include "Gannet/Core/GNView.h"

namespace Gannet {

class GNGraphOwnerView : public GNView {
    GN_TYPE(GNGraphOwnerView, GNView)
public:
    GNGraphOwnerView() = default;
    /// A copy (a clone of a template) has not been injected, so it starts nothing when enabled.
    GNGraphOwnerView(const GNGraphOwnerView& other)
        : GNObject(other), IGNInjectable(other), GNView(other) {}

protected:
    void Init() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StartGraphs();

    bool _initialised = false;
};

}  // namespace Gannet
