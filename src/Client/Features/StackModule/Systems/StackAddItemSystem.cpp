/*
 * Drains the StackAddItem requests once per tick, passing those with a known tag to the item
 * service.
 */
#include "Client/Features/StackModule/Systems/StackAddItemSystem.h"

#include "Engine/Ecs/World.h"

#include <stdexcept>

namespace Client {

void StackAddItemSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_itemService) {
        throw std::logic_error("StackAddItemSystem: no ItemService is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _requests = &world.Filter<StackAddItem>().End();
    _addItems = &world.GetPool<StackAddItem>();
}

void StackAddItemSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int request : *_requests) {
        const StackAddItem& credit = _addItems->Get(request);
        // A tag the wallet does not count credits nothing.
        if (_itemService->HasItem(credit.itemTag)) {
            _itemService->Add(credit.itemTag, credit.count);
        }
        // Removed whether credited or not; a request left in place would be paid again on the next
        // tick. `credit` refers into this pool, so it must not be read after this.
        _addItems->Del(request);
    }
}

}  // namespace Client
