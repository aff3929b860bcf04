/*
 * Turns a handler signature into readable text and decides whether two signatures match.
 */
#include "Gannet/Events/GNCallbackKind.h"

#include "Gannet/Core/GNObjectClass.h"

#include <algorithm>

namespace Gannet {

std::string GNCallbackKind::Name() const {
    std::string name = "GNCallback";
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        name += i == 0 ? "<" : ", ";
        name += GNObjectClass::NameOf(*arguments_[i]);
    }
    if (!arguments_.empty()) {
        name += ">";
    }
    return name;
}

bool operator==(const GNCallbackKind& a, const GNCallbackKind& b) {
    // Passing both ends makes lists of different length unequal. The type_info objects are
    // compared by value, since one type may have several at different addresses.
    return std::equal(a.arguments_.begin(), a.arguments_.end(), b.arguments_.begin(),
                      b.arguments_.end(),
                      [](const std::type_info* x, const std::type_info* y) { return *x == *y; });
}

}  // namespace Gannet
