#pragma once
// Reads: requesters with a RequestTextNotification and a live bubble.
// Writes: each text bubble's text, again every frame as the spawn step does.
// Runs: in the per-frame group, after UpdateNotificationTransformSystem.

#include "Client/Features/NotificationModule/UpdateNotificationContent.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class UpdateTextNotificationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UpdateTextNotificationSystem, GNECSSystem)
protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) override {
        _content.Setup(*systems.GetWorld());
    }
    void Tick(engine::ecs::Systems& /*systems*/) override { _content.Tick(); }

private:
    UpdateNotificationContent<RequestTextNotification, TextNotification> _content;
};

}  // namespace Client
