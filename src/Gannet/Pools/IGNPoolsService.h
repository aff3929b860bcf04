#pragma once
// The pool service as the game sees it: everything made while the game runs is taken from a
// pool by template id and given back when it is done. Until the pools are made (IsInitialized)
// nothing can be taken, and the context root runs no system.

#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Pools/GNPrefabSpawnSettings.h"

namespace engine {
class GameObject;
}

namespace Gannet {

class IGNPoolsService : public virtual IGNService {
    GN_TYPE(IGNPoolsService, IGNService)
public:
    /// True once a pool exists for every template of the pools database.
    virtual bool IsInitialized() const = 0;
    /// An active instance of `prefab` (idle or new) placed by `settings`, in `instance`, and
    /// true; null and false when there is no pool for the template.
    virtual bool Spawn(const GNPrefab& prefab, const GNPrefabSpawnSettings& settings,
                       engine::GameObject*& instance) = 0;
    /// Takes `instance` back into its pool and returns true; false, changing nothing, for an
    /// inactive object (one already returned), null, or an object no pool handed out.
    virtual bool Despawn(engine::GameObject* instance) = 0;
};

}  // namespace Gannet
