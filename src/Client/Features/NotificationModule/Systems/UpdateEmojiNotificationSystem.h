#pragma once
// Reads: requesters with a RequestEmojiNotification and a live bubble.
// Writes: which face each emoji bubble shows, again every frame as the spawn step does.
// Runs: in the per-frame group, after UpdateNotificationTransformSystem.

#include "Client/Features/NotificationModule/UpdateNotificationContent.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class UpdateEmojiNotificationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(UpdateEmojiNotificationSystem, GNECSSystem)
protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) override {
        _content.Setup(*systems.GetWorld());
    }
    void Tick(engine::ecs::Systems& /*systems*/) override { _content.Tick(); }

private:
    UpdateNotificationContent<RequestEmojiNotification, EmojiNotification> _content;
};

}  // namespace Client
