/*
 * Keeps one template's idle instances in a vector used as a stack: returns push at the back and
 * takes pop from the back. The pool holds plain pointers and never destroys an instance, so
 * refused or surplus ones are left to the caller.
 */
#include "Gannet/Pools/GNPrefabPool.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Gannet {

GNPrefabPool::GNPrefabPool(GNPrefab prefab, GNScene scene, const engine::GameObject& asset,
                           GNPoolObjectData sizes)
    : _prefab(std::move(prefab)), _scene(std::move(scene)), _asset(&asset), _sizes(sizes) {
    // A negative capacity is raised to 0 first, as the cast would otherwise turn it into a huge
    // size.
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
    // With a maximum of 10, the tenth idle instance is kept and an eleventh is refused; a maximum
    // of 0 refuses every return.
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

void GNPrefabPool::Resize(GNScene scene, GNPoolObjectData sizes,
                          std::vector<engine::GameObject*>& surplus) {
    _scene = std::move(scene);
    _sizes = sizes;
    _idle.reserve(static_cast<std::size_t>(std::max(0, _sizes.DefaultCapacity())));
    // With 12 idle and a new maximum of 8, entries 8 to 11, the four parked last, move to surplus
    // and the first eight stay.
    const auto kept = static_cast<std::ptrdiff_t>(std::max(0, _sizes.MaxPoolSize()));
    if (static_cast<std::ptrdiff_t>(_idle.size()) > kept) {
        surplus.assign(_idle.begin() + kept, _idle.end());
        _idle.resize(static_cast<std::size_t>(kept));
    }
}

bool GNPrefabPool::IsIdle(const engine::GameObject& instance) const {
    return std::find(_idle.begin(), _idle.end(), &instance) != _idle.end();
}

}  // namespace Gannet
