#pragma once
// Reads: requesters with a text, counter or emoji request and no bubble yet, and their place.
// Writes: spawns the kind's pooled bubble there (upright, no parent), fills it, gives it a
// NotificationOwner and the requester RequestedNotification. Text goes first, then counter,
// then emoji, so a requester holding several kinds gets the first one's bubble; a spawn the
// pools refuse is tried again next frame.
// Runs: in the per-frame group, after the place notifications.

#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Features/NotificationModule/Components/Notifications.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class SpawnNotificationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(SpawnNotificationSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<SpawnNotificationSystem>& injection) {
        injection.Field(&SpawnNotificationSystem::_poolsService);
    }

protected:
    /// Throws std::logic_error when no pool service is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a requester without a transform, or a
    /// bubble template without an entity carrying its kind's component.
    void Tick(engine::ecs::Systems& systems) override;

private:
    template <class Request, class Bubble>
    void ShowBubbles(engine::ecs::Filter& requesters, const Gannet::GNPrefab& prefab);
    /// A new bubble at the requester's place, or null when the pools give none.
    engine::GameObject* SpawnAt(int requester, const Gannet::GNPrefab& prefab);

    Gannet::IGNPoolsService* _poolsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _texts = nullptr;
    engine::ecs::Filter* _counters = nullptr;
    engine::ecs::Filter* _emojis = nullptr;
    engine::ecs::Pool<RequestedNotification>* _requested = nullptr;
    engine::ecs::Pool<NotificationOwner>* _owners = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
