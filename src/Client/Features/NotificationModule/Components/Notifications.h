#pragma once
// The pooled bubbles' parts, one component per kind, and NotificationOwner, the requester a live
// bubble belongs to (stripped when the bubble goes back to its pool).

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Gannet/Pools/IGNPoolRemove.h"

namespace Client {

struct TextNotification {
    engine::TextRenderer* notificationText = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("notificationText", &TextNotification::notificationText);
    }
    static void Validate(const TextNotification& bubble) {
        engine::RequireSet("notificationText", bubble.notificationText);
    }
};

struct CounterNotification {
    engine::SpriteRenderer* counterIcon = nullptr;
    engine::TextRenderer* counterText = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("counterIcon", &CounterNotification::counterIcon)
            .Field("counterText", &CounterNotification::counterText);
    }
    static void Validate(const CounterNotification& bubble) {
        engine::RequireSet("counterIcon", bubble.counterIcon);
        engine::RequireSet("counterText", bubble.counterText);
    }
};

struct EmojiNotification {
    engine::SpriteRenderer* cryEmoji = nullptr;
    engine::SpriteRenderer* angryEmoji = nullptr;

    static void DescribeFields(auto& fields) {
        fields.Field("cryEmoji", &EmojiNotification::cryEmoji)
            .Field("angryEmoji", &EmojiNotification::angryEmoji);
    }
    static void Validate(const EmojiNotification& bubble) {
        engine::RequireSet("cryEmoji", bubble.cryEmoji);
        engine::RequireSet("angryEmoji", bubble.angryEmoji);
    }
};

/// Lets a bubble whose requester has died find its way back to the pool.
struct NotificationOwner : Gannet::IGNPoolRemove {
    engine::ecs::PackedEntity requestPackedEntity;
};
GN_POOL_REMOVE(NotificationOwner);

}  // namespace Client
