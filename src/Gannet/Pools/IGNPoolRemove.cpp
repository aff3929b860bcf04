#include "Gannet/Pools/IGNPoolRemove.h"

#include <algorithm>

namespace Gannet {

const std::vector<int>& GNPoolRemoveTypes::Ids() {
    return Storage();
}

void GNPoolRemoveTypes::Add(int typeIndex) {
    std::vector<int>& ids = Storage();
    const auto place = std::lower_bound(ids.begin(), ids.end(), typeIndex);
    if (place == ids.end() || *place != typeIndex) {
        ids.insert(place, typeIndex);
    }
}

std::vector<int>& GNPoolRemoveTypes::Storage() {
    // Made on first use: registrations run during static initialisation, in any order.
    static std::vector<int> ids;
    return ids;
}

}  // namespace Gannet
