#pragma once
// The base of data assets that are not databases (per-button data of the UI database is one):
// bindable like every GNObject, with nothing of its own.

#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"

namespace Gannet {

class GNData : public virtual GNObject {
    GN_TYPE(GNData, GNObject)
};

}  // namespace Gannet
