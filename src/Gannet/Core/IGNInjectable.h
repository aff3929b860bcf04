#pragma once
// Marks a class whose objects the container injects: their marked fields, properties and
// methods (see GNInjection.h) are filled and called by IGNContainer::Inject. Objects of other
// classes are left untouched, even when they list injection points.

#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"

namespace Gannet {

class IGNInjectable : public virtual GNObject {
    GN_TYPE(IGNInjectable, GNObject)
};

}  // namespace Gannet
