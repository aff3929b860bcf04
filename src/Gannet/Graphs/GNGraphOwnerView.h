#pragma once
// Starts and stops the behaviour graphs of its scene object: when the view is injected (its
// Init) it starts every state-machine owner on the object, in component order, then every
// behaviour-tree owner; when it is destroyed it stops them in the same order, with success,
// while the object still exists (when the whole object goes, the owners have already stopped
// themselves with success as they were disabled, in component order). Author the owners with
// startOnEnable off, so the graphs start only once the object's entity root has made its entity
// (put the entity root before this view): the graph tasks read the entity at their first use. At
// most one per object.

#include "Gannet/Core/GNView.h"

namespace Gannet {

class GNGraphOwnerView : public GNView {
    GN_TYPE(GNGraphOwnerView, GNView)

protected:
    void Init() override;
    void OnDestroy() override;
};

}  // namespace Gannet
