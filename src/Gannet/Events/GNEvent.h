#pragma once
// An event of the events messenger ("UI/BuyWorker"); its text form is its name.

#include "Gannet/Core/GNType.h"

namespace Gannet {

class GNEvent : public GNType {
public:
    using GNType::GNType;
};

}  // namespace Gannet
