/*
 * Checks how UiEvent copes when a listener edits the list during Invoke, when a listener throws,
 * and when the event is copied. The listeners capture locals by reference and write into them, so
 * each test reads from those locals and from listenerCount() who was called.
 */
#include "Engine/UI/UiEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

TEST(UiEventTest, ListenersRemovedDuringACallAreSkippedAndAddedOnesWaitForTheNext) {
    UiEvent<int> event;
    std::vector<std::string> calls;
    ListenerId second = 0;
    ListenerId first = 0;
    // Captures the ids by reference because they are assigned after the lambda is made; by the
    // first Invoke both hold real ids.
    first = event.AddListener([&](int value) {
        calls.push_back("first " + std::to_string(value));
        event.RemoveListener(first);   // itself
        event.RemoveListener(second);  // one not yet called
        event.AddListener([&](int later) { calls.push_back("added " + std::to_string(later)); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.AddListener([&](int value) { calls.push_back("third " + std::to_string(value)); });

    event.Invoke(1);
    event.Invoke(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2", "added 2"}));
    // Three added, two removed, one added during the first call: "third" and "added" remain.
    EXPECT_EQ(event.listenerCount(), 2);
    EXPECT_FALSE(event.RemoveListener(first));
}

TEST(UiEventTest, AThrowingListenerLeavesTheListUsable) {
    UiEvent<> event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        event.RemoveAllListeners();
        throw std::runtime_error("boom");
    });
    event.AddListener([&] { ++calls; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(event.listenerCount(), 0);
    event.AddListener([&] { calls += 10; });
    event.Invoke();
    // 1 from the throwing listener plus 10 from the late one; the removed second listener would
    // have made it 12.
    EXPECT_EQ(calls, 11);
    EXPECT_THROW(event.AddListener({}), std::invalid_argument);
}

TEST(UiEventTest, ACopyHasNoListeners) {
    UiEvent<> event;
    int calls = 0;
    event.AddListener([&] { ++calls; });
    UiEvent<> copy(event);
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.listenerCount(), 0);
}

}  // namespace
}  // namespace engine::ui
