#include "Gannet/Pools/GNPoolDestroyWatch.h"

namespace Gannet {

void GNPoolDestroyWatch::OnDestroy() {
    if (_onDestroyed) {
        // Moved out first: the service forgets this watch while it is told.
        const Callback report = std::move(_onDestroyed);
        report(gameObject());
    }
}

}  // namespace Gannet
