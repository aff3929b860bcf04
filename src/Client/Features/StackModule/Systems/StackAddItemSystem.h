#pragma once
// Reads: the frame's StackAddItem requests.
// Writes: credits each to the wallet (ItemService::Add; a tag the wallet does not count gets
// nothing) and removes it, which deletes its entity.
// Runs: in the per-frame group, after the money label has read the frame's requests.

#include "Client/Features/StackModule/Components/StackAddItem.h"
#include "Client/Services/ItemService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class StackAddItemSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackAddItemSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<StackAddItemSystem>& injection) {
        injection.Field(&StackAddItemSystem::_itemService);
    }

protected:
    /// Throws std::logic_error when no ItemService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    ItemService* _itemService = nullptr;
    engine::ecs::Filter* _requests = nullptr;
    engine::ecs::Pool<StackAddItem>* _addItems = nullptr;
};

}  // namespace Client
