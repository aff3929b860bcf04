#pragma once
// What a requester (usually a visitor) asks its bubble to show: one request kind at a time, a
// line of text, an icon with a number, or a face. RequestedNotification names the bubble now
// shown. The requests are stripped when the requester goes back to its pool, so its bubble goes
// with it; RequestedNotification stays until the bubble has been returned.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Scene/FieldCodec.h"
#include "Gannet/Pools/IGNPoolRemove.h"

#include <string>

namespace Client {

struct RequestTextNotification : Gannet::IGNPoolRemove {
    std::string notificationText;

    static void DescribeFields(auto& fields) {
        fields.Field("notificationText", &RequestTextNotification::notificationText);
    }
};
GN_POOL_REMOVE(RequestTextNotification);

struct RequestCounterNotification : Gannet::IGNPoolRemove {
    engine::AssetKey counterIcon;
    int counter = 0;

    static void DescribeFields(auto& fields) {
        fields.Field("counterIcon", &RequestCounterNotification::counterIcon)
            .Field("counter", &RequestCounterNotification::counter);
    }
};
GN_POOL_REMOVE(RequestCounterNotification);

struct RequestEmojiNotification : Gannet::IGNPoolRemove {
    /// The crying face; false shows the angry one.
    bool cryEmoji = false;

    static void DescribeFields(auto& fields) {
        fields.Field("cryEmoji", &RequestEmojiNotification::cryEmoji);
    }
};
GN_POOL_REMOVE(RequestEmojiNotification);

struct RequestedNotification {
    engine::ecs::PackedEntity spawnedNotificationPackedEntity;
};

}  // namespace Client
