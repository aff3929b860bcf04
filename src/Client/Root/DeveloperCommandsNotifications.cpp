// The notifications' part of the state report: the "bubbles" section.

#include "Client/Features/NotificationModule/Components/Notifications.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <nlohmann/json.hpp>

namespace Client {

// Publishes the "bubbles" section of the state report. Registration caches the filter of entities
// with a NotificationOwner, and the callback turns each into an entry by the kind of notification
// component it carries, then resolves the requester's name. The filter must be cached before the
// callback can run.
void DeveloperCommands::RegisterNotifications() {
    bubbles_ = &world_.Filter<NotificationOwner>().End();
    runtime_.state.Set("bubbles", [this] { return Bubbles(); });
}

void DeveloperCommands::UnregisterNotifications() {
    runtime_.state.Remove("bubbles");
}

nlohmann::json DeveloperCommands::Bubbles() const {
    auto& owners = world_.GetPool<NotificationOwner>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    auto& texts = world_.GetPool<TextNotification>();
    auto& counters = world_.GetPool<CounterNotification>();
    auto& emojis = world_.GetPool<EmojiNotification>();
    nlohmann::json report = nlohmann::json::array();
    for (const int bubble : *bubbles_) {
        // What the bubble shows, as drawn; a requester without a scene object has no name.
        nlohmann::json entry;
        // The kinds are tried in the order text, counter, emoji, and the first match fills the
        // entry; a bubble with none of them is skipped before its owner is looked up.
        if (texts.Has(bubble)) {
            entry = {{"kind", "text"}, {"text", texts.Get(bubble).notificationText->text}};
        } else if (counters.Has(bubble)) {
            const CounterNotification& counter = counters.Get(bubble);
            entry = {{"kind", "counter"},
                     {"icon", counter.counterIcon->sprite.key},
                     {"text", counter.counterText->text}};
        } else if (emojis.Has(bubble)) {
            const EmojiNotification& emoji = emojis.Get(bubble);
            // The cry emoji's own active flag picks the icon; when it is off, the angry one is
            // reported without a test of its own.
            const bool crying = emoji.cryEmoji->gameObject().activeSelf();
            entry = {{"kind", "emoji"},
                     {"icon", (crying ? emoji.cryEmoji : emoji.angryEmoji)->sprite.key}};
        } else {
            continue;
        }
        int owner = 0;
        // The whole && chain is the condition of the ?:. Its order matters: Unpack fills in owner,
        // and only then can the pool be asked about that entity. A requester that is gone, or has
        // no object, gives null. Both branches are wrapped in json to share one type.
        entry["owner"] = owners.Get(bubble).requestPackedEntity.Unpack(&world_, owner) &&
                                 objects.Has(owner) && objects.Get(owner).instance
                             ? nlohmann::json(objects.Get(owner).instance->name())
                             : nlohmann::json(nullptr);
        report.push_back(std::move(entry));
    }
    return report;
}

}  // namespace Client
