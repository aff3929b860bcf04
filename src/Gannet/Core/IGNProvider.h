#pragma once
// Marks a provider: an injectable object plugged into a service (the analytics provider).

#include "Gannet/Core/IGNInjectable.h"

namespace Gannet {

class IGNProvider : public virtual IGNInjectable {
    GN_TYPE(IGNProvider, IGNInjectable)
};

}  // namespace Gannet
