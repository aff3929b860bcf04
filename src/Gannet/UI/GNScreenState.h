#pragma once
// Where a screen is in its show/close cycle, as the screen service records it.

#include <cstdint>

namespace Gannet {

enum class GNScreenState : std::int32_t { Shown = 0, Showing = 1, Closing = 2, Closed = 3 };

/// "shown", "showing", "closing" or "closed".
const char* GNScreenStateName(GNScreenState state);

}  // namespace Gannet
