#pragma once
// Generated from assets/databases/UI.json by tools/gn_generate; do not edit.

#include "Gannet/UI/GNScreen.h"

namespace Gannet::Generated {

struct GNScreens {
    static const GNScreen& Screens__Loading() {
        static const GNScreen value("11728b8e-4500-4336-9b24-51fd72a006ff", "Screens/Loading");
        return value;
    }
    static const GNScreen& Screens__Game() {
        static const GNScreen value("3e4130ba-3c2f-4f55-9796-9c049715d499", "Screens/Game");
        return value;
    }
    static const GNScreen& PopUps__Upgrade_Player() {
        static const GNScreen value("cd4f60f6-8bdd-4748-8226-31f5e93a2f71",
                                    "PopUps/Upgrade Player");
        return value;
    }
    static const GNScreen& PopUps__Buy_Workers() {
        static const GNScreen value("16cc1c2a-7283-4c37-896c-dab3ab4ce866", "PopUps/Buy Workers");
        return value;
    }
};

}  // namespace Gannet::Generated
