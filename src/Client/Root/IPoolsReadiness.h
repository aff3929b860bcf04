#pragma once
// What the context root asks of the pool service: whether the pools are made. The root's system
// groups run only while this reports true, so with no pool service bound they never run.

#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNService.h"

namespace Client {

class IPoolsReadiness : public virtual Gannet::IGNService {
    GN_TYPE(IPoolsReadiness, Gannet::IGNService)
public:
    /// True once every pool is made.
    virtual bool IsInitialized() const = 0;
};

}  // namespace Client
