/*
 * Maps a screen state to fixed lower-case text; a value outside the enumeration, such as 7 cast
 * from an integer, also gives "closed".
 */
#include "Gannet/UI/GNScreenState.h"

namespace Gannet {

const char* GNScreenStateName(GNScreenState state) {
    switch (state) {
        case GNScreenState::Shown:
            return "shown";
        case GNScreenState::Showing:
            return "showing";
        case GNScreenState::Closing:
            return "closing";
        case GNScreenState::Closed:
            break;
    }
    return "closed";
}

}  // namespace Gannet
