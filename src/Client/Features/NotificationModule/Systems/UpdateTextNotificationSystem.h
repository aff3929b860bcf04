#pragma once
// Reads: requesters with a RequestTextNotification and a live bubble.
// Writes: rewrites the text of each text bubble, as the spawn step does, so a changed request shows
// in the same frame. Runs: in the per-frame group, after UpdateNotificationTransformSystem.

#include "Client/Features/NotificationModule/Systems/UpdateNotificationContent.h"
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
