#pragma once
// Marks a tool class. Tools are not injectable: the container never fills their members.

#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"

namespace Gannet {

class IGNTool : public virtual GNObject {
    GN_TYPE(IGNTool, GNObject)
};

}  // namespace Gannet
