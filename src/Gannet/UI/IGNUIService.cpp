/*
 * Fetches the screen service for callers that cannot do without it; a null container and a missing
 * binding throw alike.
 */
#include "Gannet/UI/IGNUIService.h"

#include "Gannet/Core/IGNContainer.h"

#include <stdexcept>

namespace Gannet {

IGNUIService& IGNUIService::From(const IGNContainer* container) {
    IGNUIService* service = container ? container->Resolve<IGNUIService>() : nullptr;
    if (!service) {
        throw std::logic_error("no screen service is bound in the container");
    }
    return *service;
}

}  // namespace Gannet
