#pragma once
// A small scene component the pool service puts on everything it owns in the scene (its
// instances and the parents idle instances wait under): when the object is destroyed by
// anyone else (a scene unloaded, a parent destroyed), the service hears of it and forgets the
// object instead of handing out a freed one.

#include "Engine/Scene/Component.h"

#include <functional>
#include <utility>

namespace engine {
class GameObject;
}

namespace Gannet {

class GNPoolDestroyWatch : public engine::Component {
public:
    using Callback = std::function<void(engine::GameObject&)>;

    explicit GNPoolDestroyWatch(Callback onDestroyed) : _onDestroyed(std::move(onDestroyed)) {}
    /// A clone of a watched object is not the service's: the copy watches nothing.
    GNPoolDestroyWatch(const GNPoolDestroyWatch& other) : engine::Component(other) {}

    /// Stops reporting (the service is going away first).
    void Detach() { _onDestroyed = nullptr; }

protected:
    void OnDestroy() override;

private:
    Callback _onDestroyed;
};

}  // namespace Gannet
