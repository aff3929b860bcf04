#pragma once
// Generated from assets/databases/UI.json by tools/gn_generate; do not edit.

#include "Gannet/UI/GNToggle.h"

namespace Gannet::Generated {

struct GNToggles {};

}  // namespace Gannet::Generated
