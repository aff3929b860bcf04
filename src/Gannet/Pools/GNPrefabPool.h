#pragma once
// One template's pool: its loaded template, the parent its idle instances wait under, its sizes
// and the idle instances themselves. It only keeps and hands back idle instances; making new
// ones and bringing them to life is the pool service's work.

#include "Gannet/Pools/GNPoolObjectData.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Scenes/GNScene.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Gannet {

class GNPrefabPool {
public:
    enum class ReturnResult {
        /// Parked among the idle instances.
        Kept,
        /// Already idle here: a second return, refused when the pool checks returns.
        AlreadyIdle,
        /// The pool holds MaxPoolSize idle instances already: the caller destroys it.
        Full,
    };

    /// Room for `sizes.DefaultCapacity()` idle instances is made at once, so that returns up to
    /// it never allocate.
    GNPrefabPool(GNPrefab prefab, GNScene scene, const engine::GameObject& asset,
                 GNPoolObjectData sizes);

    const GNPrefab& Prefab() const { return _prefab; }
    /// The scene whose settings sized this pool (none for the template's own).
    const GNScene& Scene() const { return _scene; }
    const engine::GameObject& Asset() const { return *_asset; }
    const GNPoolObjectData& Sizes() const { return _sizes; }

    /// The most recently parked idle instance, removed from the pool; null when none waits.
    engine::GameObject* TakeIdle();
    /// Parks `instance` unless it is refused (see ReturnResult).
    ReturnResult Return(engine::GameObject& instance);
    /// Drops `instance` from the idle ones (it is being destroyed); nothing if it is not idle.
    void Forget(const engine::GameObject& instance);
    /// Takes the sizes of another scene's settings (or the template's own, for none). The idle
    /// instances beyond the new MaxPoolSize leave the pool into `surplus`, for the caller to end.
    void Resize(GNScene scene, GNPoolObjectData sizes, std::vector<engine::GameObject*>& surplus);

    int IdleCount() const { return static_cast<int>(_idle.size()); }
    const std::vector<engine::GameObject*>& Idle() const { return _idle; }

private:
    bool IsIdle(const engine::GameObject& instance) const;

    GNPrefab _prefab;
    GNScene _scene;
    const engine::GameObject* _asset;
    GNPoolObjectData _sizes;
    std::vector<engine::GameObject*> _idle;
};

}  // namespace Gannet
