#pragma once
// Generated from assets/databases/UI.json by tools/gn_generate; do not edit.

#include "Gannet/UI/GNButton.h"

namespace Gannet::Generated {

struct GNButtons {
    static const GNButton& PopUps__Upgrade_Player__Upgrade() {
        static const GNButton value("9555fd20-e7b8-4b44-acf4-e588661a751d",
                                    "PopUps/Upgrade Player/Upgrade");
        return value;
    }
    static const GNButton& PopUps__Upgrade_Player__Close() {
        static const GNButton value("d88e61e5-6bf8-45ad-a99f-f54529970b5d",
                                    "PopUps/Upgrade Player/Close");
        return value;
    }
    static const GNButton& PopUps__Buy_Workers__Buy() {
        static const GNButton value("a71c14ff-4c94-4023-a7ed-14165dab471e",
                                    "PopUps/Buy Workers/Buy");
        return value;
    }
    static const GNButton& PopUps__Buy_Workers__Close() {
        static const GNButton value("05833185-2dfb-4269-9d68-9ad997c1f876",
                                    "PopUps/Buy Workers/Close");
        return value;
    }
};

}  // namespace Gannet::Generated
