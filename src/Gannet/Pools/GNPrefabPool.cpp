#include "Gannet/Pools/GNPrefabPool.h"

#include <algorithm>
#include <utility>

namespace Gannet {

GNPrefabPool::GNPrefabPool(GNPrefab prefab, GNScene scene, const engine::GameObject& asset,
                           GNPoolObjectData sizes)
    : _prefab(std::move(prefab)), _scene(std::move(scene)), _asset(&asset), _sizes(sizes) {
    _idle.reserve(static_cast<std::size_t>(std::max(0, _sizes.DefaultCapacity())));
}

engine::GameObject* GNPrefabPool::TakeIdle() {
    if (_idle.empty()) {
        return nullptr;
    }
    engine::GameObject* instance = _idle.back();
    _idle.pop_back();
    return instance;
}

GNPrefabPool::ReturnResult GNPrefabPool::Return(engine::GameObject& instance) {
    if (_sizes.CollectionChecks() && IsIdle(instance)) {
        return ReturnResult::AlreadyIdle;
    }
    if (static_cast<int>(_idle.size()) >= _sizes.MaxPoolSize()) {
        return ReturnResult::Full;
    }
    _idle.push_back(&instance);
    return ReturnResult::Kept;
}

void GNPrefabPool::Forget(const engine::GameObject& instance) {
    const auto found = std::find(_idle.begin(), _idle.end(), &instance);
    if (found != _idle.end()) {
        _idle.erase(found);
    }
}

bool GNPrefabPool::IsIdle(const engine::GameObject& instance) const {
    return std::find(_idle.begin(), _idle.end(), &instance) != _idle.end();
}

}  // namespace Gannet
