#pragma once
// Generated from assets/databases/Events.json by tools/gn_generate; do not edit.

#include "Gannet/Events/GNEvent.h"

namespace Gannet::Generated {

struct GNEvents {
    static const GNEvent& UI__ShowUpgradePlayerPopUp() {
        static const GNEvent value("7db8c6b1-4fd2-4073-88c6-9d7beb80b0c2",
                                   "UI/ShowUpgradePlayerPopUp");
        return value;
    }
    static const GNEvent& UI__UpgradePlayerParameter() {
        static const GNEvent value("06440ab3-4b30-41e5-a519-b648648f257e",
                                   "UI/UpgradePlayerParameter");
        return value;
    }
    static const GNEvent& UI__ShowBuyWorkersPopUp() {
        static const GNEvent value("beca9057-5a56-4cf5-bbb5-6fc7faa991f9",
                                   "UI/ShowBuyWorkersPopUp");
        return value;
    }
    static const GNEvent& UI__BuyWorker() {
        static const GNEvent value("f44bc4b3-cac8-4f4e-a4c7-ed021ebc187d", "UI/BuyWorker");
        return value;
    }
};

}  // namespace Gannet::Generated
