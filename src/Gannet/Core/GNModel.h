#pragma once
// The base of plain model objects: nothing of its own, and not bindable.

namespace Gannet {

class GNModel {
public:
    virtual ~GNModel() = default;
};

}  // namespace Gannet
