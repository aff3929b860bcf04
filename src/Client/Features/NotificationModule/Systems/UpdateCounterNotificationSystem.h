#pragma once
// Reads: requesters with a RequestCounterNotification and a live bubble.
// Writes: rewrites the icon and number of each counter bubble, as the spawn step does, so a changed
// request shows in the same frame. Runs: in the per-frame group, after
// UpdateNotificationTransformSystem.

#include "Client/Features/NotificationModule/Systems/UpdateNotificationContent.h"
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
