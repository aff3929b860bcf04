#pragma once
// Writes a request into its bubble: the spawn step fills a new bubble this way and the update
// steps rewrite it every frame. Each writes only what changed, so a steady bubble costs no
// allocation.

#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Features/NotificationModule/Components/Notifications.h"

namespace Client {

void ShowRequest(TextNotification& bubble, const RequestTextNotification& request);
/// The icon and the number in decimal.
void ShowRequest(CounterNotification& bubble, const RequestCounterNotification& request);
/// Shows the crying or the angry face and hides the other.
void ShowRequest(EmojiNotification& bubble, const RequestEmojiNotification& request);

}  // namespace Client
