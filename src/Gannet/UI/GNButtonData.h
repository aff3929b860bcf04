#pragma once
// The base of per-button data a game attaches to a button of the UI database; the screen
// service hands it out by button.

#include "Gannet/Core/GNData.h"

namespace Gannet {

class GNButtonData : public GNData {
    GN_TYPE(GNButtonData, GNData)
};

}  // namespace Gannet
