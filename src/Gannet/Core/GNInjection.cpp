/*
 * Forwards to the container's Resolve where IGNContainer is a complete type.
 */
#include "Gannet/Core/GNInjection.h"

#include "Gannet/Core/IGNContainer.h"

namespace Gannet {

GNObject* GNResolveForInjection(const IGNContainer& container, std::type_index type) {
    return container.Resolve(type);
}

}  // namespace Gannet
