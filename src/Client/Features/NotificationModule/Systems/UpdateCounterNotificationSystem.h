#pragma once
// Reads: requesters with a RequestCounterNotification and a live bubble.
// Writes: each counter bubble's icon and number, again every frame as the spawn step does.
// Runs: in the per-frame group, after UpdateNotificationTransformSystem.

#include "Client/Features/NotificationModule/UpdateNotificationContent.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class UpdateCounterNotificationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UpdateCounterNotificationSystem, GNECSSystem)
protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) override {
        _content.Setup(*systems.GetWorld());
    }
    void Tick(engine::ecs::Systems& /*systems*/) override { _content.Tick(); }

private:
    UpdateNotificationContent<RequestCounterNotification, CounterNotification> _content;
};

}  // namespace Client
