/*
 * Copies a request's data into the renderers of the matching bubble; the overload follows from the
 * bubble and request types, and the text and counter ones share WriteText.
 */
#include "Client/Features/NotificationModule/NotificationContent.h"

#include "Engine/Scene/GameObject.h"

#include <charconv>
#include <string_view>

namespace Client {

namespace {

// The comparison comes first so that a label already showing this text is not written again.
void WriteText(engine::TextRenderer& label, std::string_view text) {
    if (label.text != text) {
        label.text.assign(text);
    }
}

}  // namespace

void ShowRequest(TextNotification& bubble, const RequestTextNotification& request) {
    WriteText(*bubble.notificationText, request.notificationText);
}

void ShowRequest(CounterNotification& bubble, const RequestCounterNotification& request) {
    if (bubble.counterIcon->sprite != request.counterIcon) {
        bubble.counterIcon->sprite = request.counterIcon;
    }
    // Enough for a 32-bit int: the longest, -2147483648, takes 11 characters.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, request.counter);
    WriteText(*bubble.counterText, std::string_view(digits, written.ptr));
}

void ShowRequest(EmojiNotification& bubble, const RequestEmojiNotification& request) {
    bubble.cryEmoji->gameObject().SetActive(request.cryEmoji);
    bubble.angryEmoji->gameObject().SetActive(!request.cryEmoji);
}

}  // namespace Client
