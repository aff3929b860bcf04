#pragma once
// The value types an analytics parameter can carry.

namespace Gannet {

enum class GNAnalyticsEventParameterTypes : int {
    Double = 0,
    Long = 1,
    String = 2,
};

}  // namespace Gannet
