/*
 * Looks up the scenes service for callers that can't work without it; a null container and a
 * missing binding throw the same std::logic_error.
 */
#include "Gannet/Scenes/IGNScenesService.h"

#include <stdexcept>

namespace Gannet {

IGNScenesService& IGNScenesService::From(const IGNContainer* container) {
    IGNScenesService* service = container ? container->Resolve<IGNScenesService>() : nullptr;
    if (!service) {
        throw std::logic_error("no scenes service is bound in the container");
    }
    return *service;
}

}  // namespace Gannet
