#pragma once
// Marks a service: an object made and bound once by the context root, living as long as the
// container, and injected with the other bindings.

#include "Gannet/Core/IGNInjectable.h"

namespace Gannet {

class IGNService : public virtual IGNInjectable {
    GN_TYPE(IGNService, IGNInjectable)
};

}  // namespace Gannet
