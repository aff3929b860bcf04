#pragma once
// Reads: visitors asked to throw trash (TrashDrop) with their TrashDropSettings, food stack and
// position; the pools; GameSettingsService.ObjectsContainer.
// Writes: the visitor eats first: the top item of its fullest food column is destroyed (the
// stack re-laid); then a random trash template is spawned at its hand under the objects'
// holder (Spawned, Thrown, CanBePickedUpByBot when asked) and sent flying (TrashMove) to a
// random spot within dropRadius; the request is removed.
// Runs: in the late group, right after the throws are asked for.

#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Features/TrashModule/Components/TrashDropSettings.h"
#include "Client/Services/GameSettingsService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/IGNPoolsService.h"

#include <vector>

namespace Client {

class TrashDropSystem final : public Gannet::GNECSSystem {
    GN_TYPE(TrashDropSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<TrashDropSystem>& injection) {
        injection.Field(&TrashDropSystem::_poolsService).Field(&TrashDropSystem::_settings);
    }

protected:
    /// Throws std::logic_error when the pool service or GameSettingsService is not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a visitor without a food stack or
    /// transform, a dead food item, or trash the pools cannot give.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The visitor eats the top item of its fullest food column, if it holds any.
    void EatFood(int visitor);
    void Throw(int visitor, const TrashDropSettings& settings, bool forBots);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    GameSettingsService* _settings = nullptr;
    StackRules _rules;
    std::vector<Gannet::GNTag> _foodTags;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _requests = nullptr;
    engine::ecs::Pool<TrashDrop>* _drops = nullptr;
    engine::ecs::Pool<TrashDropSettings>* _dropSettings = nullptr;
    engine::ecs::Pool<TrashMove>* _moves = nullptr;
    engine::ecs::Pool<Thrown>* _thrown = nullptr;
    engine::ecs::Pool<CanBePickedUpByBot>* _forBots = nullptr;
    engine::ecs::Pool<Client::Destroy>* _destroys = nullptr;
    engine::ecs::Pool<StackUpdate>* _relays = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
