#pragma once
// A scene component that puts itself back into its first state when its pooled object returns
// to the pool, so that the next life does not see the last one's leftovers.

namespace Gannet {

class IGNPoolReset {
public:
    virtual ~IGNPoolReset() = default;

    /// Called when the object has been given back, before it is parked.
    virtual void PoolReset() = 0;

protected:
    IGNPoolReset() = default;
    IGNPoolReset(const IGNPoolReset&) = default;
    IGNPoolReset& operator=(const IGNPoolReset&) = default;
};

}  // namespace Gannet
