#pragma once
// Reads: visitors with a text request bound for no place (no lounger, bar or beach target),
// for example after their waiting task dropped the target.
// Writes: removes their text request, so their bubble goes.
// Runs: in the per-frame group, last of the place notifications.

#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Ecs/World.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class ResetBuyerNotificationsSystem final : public Gannet::GNECSSystem {
    GN_TYPE(ResetBuyerNotificationsSystem, GNECSSystem)
protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) override {
        engine::ecs::World& world = *systems.GetWorld();
        _unbound = &world.Filter<Buyer>()
                        .Inc<RequestTextNotification>()
                        .Exc<LoungerTarget>()
                        .Exc<BarTarget>()
                        .Exc<BeachTarget>()
                        .End();
        _texts = &world.GetPool<RequestTextNotification>();
    }
    void Tick(engine::ecs::Systems& /*systems*/) override {
        for (const int visitor : *_unbound) {
            _texts->Del(visitor);
        }
    }

private:
    engine::ecs::Filter* _unbound = nullptr;
    engine::ecs::Pool<RequestTextNotification>* _texts = nullptr;
};

}  // namespace Client
