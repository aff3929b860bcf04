/*
 * Pins down the contract of the events service: which handlers a broadcast calls, in what order,
 * and when a mismatch of argument types throws. An event's entry takes its signature from its
 * handlers, and later adds, removals and broadcasts are checked against it. Handlers write to the
 * shared journal `calls`, so comparing the journal checks order and count together. The later
 * tests change or re-enter the service from inside a handler, where the list being called must
 * stay stable.
 */
#include "Engine/Core/Log.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/Events/GNEventsService.h"
#include "Gannet/Tags/GNTag.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gannet {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A service, two events and a journal the handlers write to.
class GNEventsServiceTest : public ::testing::Test {
protected:
    // A no-argument handler journaling `name`.
    GNCallback<> Note(std::string name) {
        // The name is captured by value because the handler outlives this call. The fixture is
        // captured by pointer and owns the service, so it outlives the handler.
        return [this, name](const GNEvent&) { calls.push_back(name); };
    }
    // The message of what `action` throws as E; empty when it throws nothing.
    template <class E>
    static std::string MessageOf(const std::function<void()>& action) {
        // Only E is caught. An exception of another type passes through and fails the test, so a
        // match confirms the type as well as the text.
        try {
            action();
        } catch (const E& error) {
            return error.what();
        }
        return {};
    }

    GNEventsService events;
    const GNEvent buyWorker{"f44bc4b3-cac8-4f4e-a4c7-ed021ebc187d", "UI/BuyWorker"};
    const GNEvent showPopUp{"beca9057-5a56-4cf5-bbb5-6fc7faa991f9", "UI/ShowBuyWorkersPopUp"};
    std::vector<std::string> calls;
};

TEST_F(GNEventsServiceTest, EachKindHearsItsBroadcastWithTheEventAndTheArguments) {
    const GNTag cook("d702e801-afdd-43bf-a7db-b73cd576f6b3", "Workers/Cook");
    std::vector<GNEvent> kinds;
    // Five separate events, since one event can hold handlers of one signature only.
    for (int i = 0; i < 5; ++i) {
        kinds.emplace_back("kind-" + std::to_string(i), "Kind" + std::to_string(i));
    }
    auto heard = [this](const GNEvent& event, const std::string& arguments) {
        calls.push_back(event.Name() + arguments);
    };
    events.AddListener(kinds[0], [&](const GNEvent& event) { heard(event, ""); });
    events.AddListener<GNTag>(
        kinds[1], [&](const GNEvent& event, const GNTag& tag) { heard(event, " " + tag.Name()); });
    events.AddListener<int, std::string>(
        kinds[2], [&](const GNEvent& event, const int& a, const std::string& b) {
            heard(event, " " + std::to_string(a) + " " + b);
        });
    events.AddListener<int, int, double>(
        kinds[3], [&](const GNEvent& event, const int& a, const int& b, const double& c) {
            heard(event, " " + std::to_string(a + b) + " " + std::to_string(c));
        });
    events.AddListener<char, bool, int, GNTag>(
        kinds[4],
        [&](const GNEvent& event, const char& a, const bool& b, const int& c, const GNTag& d) {
            heard(event, std::string(" ") + a + (b ? " yes " : " no ") + std::to_string(c) + " " +
                             d.Name());
        });

    events.Broadcast(kinds[0]);
    events.Broadcast(kinds[1], cook);
    // Broadcast takes its signature from the argument types. A bare literal would not be a
    // std::string, so the string is made explicitly.
    events.Broadcast(kinds[2], 7, std::string("sunbeds"));
    // The handler adds 2 and 3 to give 5, and std::to_string prints 0.5 with six decimals, hence
    // "5 0.500000".
    events.Broadcast(kinds[3], 2, 3, 0.5);
    events.Broadcast(kinds[4], 'x', true, 9, cook);

    EXPECT_THAT(calls, ElementsAre("Kind0", "Kind1 Workers/Cook", "Kind2 7 sunbeds",
                                   "Kind3 5 0.500000", "Kind4 x yes 9 Workers/Cook"));
}

TEST_F(GNEventsServiceTest, HandlersAreCalledInTheOrderTheyWereAdded) {
    for (const char* name : {"first", "second", "third"}) {
        events.AddListener(buyWorker, Note(name));
    }
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("first", "second", "third"));
}

TEST_F(GNEventsServiceTest, BroadcastingToNobodyOrToAnEventThatNamesNothingIsSilent) {
    const GNEvent blank("  ", "Blank");
    // An id of blanks names nothing, so the add is ignored and the returned listener has id 0. Its
    // handler stays out of the journal even when the same event is broadcast below.
    EXPECT_EQ(events.AddListener(blank, Note("blank")).Id(), 0u);
    EXPECT_NO_THROW(events.Broadcast(buyWorker));
    // With no entry there is no signature to compare, so arguments of any type pass silently.
    EXPECT_NO_THROW(events.Broadcast(buyWorker, 3));
    EXPECT_NO_THROW(events.Broadcast(blank));
    EXPECT_NO_THROW(events.RemoveListener(buyWorker, GNListener<int>()));
    EXPECT_NO_THROW(events.RemoveListener(blank, GNListener<>()));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(GNEventsServiceTest, AddingAnotherSignatureFailsNamingBothAndKeepsTheListeners) {
    events.AddListener(buyWorker, Note("kept"));
    // The handler already present fixes the signature as no arguments. The refused add must leave
    // the entry as it was, which the broadcast after it confirms.
    EXPECT_EQ(MessageOf<GNListenerException>([&] {
                  events.AddListener<GNTag>(buyWorker, [](const GNEvent&, const GNTag&) {});
              }),
              "Attempting to add listener with inconsistent signature for event type "
              "UI/BuyWorker. Current listeners have type GNCallback and listener being added has "
              "type GNCallback<Gannet::GNTag>");
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(GNEventsServiceTest, RemovingWithAnotherSignatureFailsNamingBoth) {
    events.AddListener<int>(buyWorker,
                            [this](const GNEvent&, const int&) { calls.push_back("kept"); });
    EXPECT_EQ(MessageOf<GNListenerException>(
                  [&] { events.RemoveListener(buyWorker, GNListener<int, float>()); }),
              "Attempting to remove listener with inconsistent signature for event type "
              "UI/BuyWorker. Current listeners have type GNCallback<int> and listener being "
              "removed has type GNCallback<int, float>");
    events.Broadcast(buyWorker, 1);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

TEST_F(GNEventsServiceTest, BroadcastingOtherArgumentsFails) {
    events.AddListener<long>(buyWorker,
                             [this](const GNEvent&, const long&) { calls.push_back("heard"); });
    const std::string expected =
        "Broadcasting message \"UI/BuyWorker\" but listeners have a different signature than "
        "the broadcaster.";
    // Another arity, another type of the same arity (an int literal is not a long), more.
    EXPECT_EQ(MessageOf<GNBroadcastException>([&] { events.Broadcast(buyWorker); }), expected);
    // Types have to match exactly, with no conversion: 1 is an int and the handler takes a long,
    // so only 1L reaches it.
    EXPECT_EQ(MessageOf<GNBroadcastException>([&] { events.Broadcast(buyWorker, 1); }), expected);
    EXPECT_EQ(MessageOf<GNBroadcastException>([&] { events.Broadcast(buyWorker, 1L, 2L); }),
              expected);
    // The check comes before the first call, so a refused broadcast runs no handler.
    EXPECT_THAT(calls, IsEmpty());
    events.Broadcast(buyWorker, 1L);
    EXPECT_THAT(calls, ElementsAre("heard"));
}

TEST_F(GNEventsServiceTest, AnEmptyCallbackLeavesAnEntryWithoutHandlers) {
    // An empty callback yields a listener that tests false, yet the event now has an entry. That
    // differs from having none: even a broadcast without arguments throws here, whereas it is
    // silent for an unknown event.
    EXPECT_FALSE(events.AddListener(buyWorker, GNCallback<>()));
    EXPECT_EQ(MessageOf<GNBroadcastException>([&] { events.Broadcast(buyWorker); }),
              "Broadcasting message \"UI/BuyWorker\" but listeners have a different signature "
              "than the broadcaster.");
    EXPECT_EQ(
        MessageOf<GNListenerException>([&] { events.RemoveListener(buyWorker, GNListener<>()); }),
        "Attempting to remove listener with for event type \"UI/BuyWorker\" but current "
        "listener is null.");
    // The empty entry takes a handler of any kind.
    events.AddListener<int>(buyWorker,
                            [this](const GNEvent&, const int&) { calls.push_back("int"); });
    events.Broadcast(buyWorker, 4);
    EXPECT_THAT(calls, ElementsAre("int"));
}

TEST_F(GNEventsServiceTest, AHandlerAddedTwiceIsCalledTwiceUntilRemovedOnce) {
    const GNCallback<> handler = Note("twice");
    events.AddListener(buyWorker, handler);
    // Each add returns a listener for that one registration, though the callback is the same.
    // Removing `second` therefore leaves the first in place and the journal drops from two calls
    // to one.
    const GNListener<> second = events.AddListener(buyWorker, handler);
    events.Broadcast(buyWorker);
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    events.RemoveListener(buyWorker, second);
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("twice"));
}

TEST_F(GNEventsServiceTest, RemovingTheLastHandlerDropsTheEntry) {
    const GNListener<> only = events.AddListener(buyWorker, Note("only"));
    events.RemoveListener(buyWorker, only);
    // No entry: removing again and broadcasting any arguments are silent, any kind may come.
    EXPECT_NO_THROW(events.RemoveListener(buyWorker, only));
    // Would throw if an entry for no arguments remained, or an empty one like that left by an
    // empty callback.
    EXPECT_NO_THROW(events.Broadcast(buyWorker, 1.5));
    // The signature goes with the entry, so the event can start again with double. This handler is
    // added after the broadcast and hears nothing.
    EXPECT_NO_THROW(events.AddListener<double>(buyWorker, [](const GNEvent&, const double&) {}));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(GNEventsServiceTest, RemovingAHandlerOfAnotherEventOrAgainChangesNothing) {
    const GNListener<> elsewhere = events.AddListener(showPopUp, Note("pop-up"));
    events.AddListener(buyWorker, Note("buy"));
    // `elsewhere` has the right signature, so the check passes, but it belongs to the other event.
    // Neither event may lose its handler.
    events.RemoveListener(buyWorker, elsewhere);
    events.RemoveListener(buyWorker, GNListener<>());
    events.Broadcast(buyWorker);
    events.Broadcast(showPopUp);
    EXPECT_THAT(calls, ElementsAre("buy", "pop-up"));
}

TEST_F(GNEventsServiceTest, EventsWithOneIdShareOneEntry) {
    // Same id, different name. Entries are found by id, so both objects reach the same handlers
    // and share one signature.
    const GNEvent renamed(buyWorker.Id(), "Renamed");
    events.AddListener(buyWorker, [this](const GNEvent& event) { calls.push_back(event.Name()); });
    const GNListener<> second = events.AddListener(renamed, Note("second"));
    events.Broadcast(renamed);
    // The handler is given the event object that was broadcast, not the one it was added with, so
    // it reports "Renamed".
    EXPECT_THAT(calls, ElementsAre("Renamed", "second"));
    EXPECT_THROW(events.AddListener<int>(renamed, [](const GNEvent&, const int&) {}),
                 GNListenerException);
    // Added through `renamed` and removed through `buyWorker`, which works because the id is the
    // same.
    events.RemoveListener(buyWorker, second);
    calls.clear();
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("UI/BuyWorker"));
}

TEST_F(GNEventsServiceTest, AHandlerRemovedDuringABroadcastStillHearsItButNotTheNext) {
    GNListener<> later;
    // Moving this pointer into the handler leaves the handler as its sole owner, so `watch`
    // expires exactly when the last copy of the handler is destroyed.
    auto released = std::make_shared<int>(0);
    std::weak_ptr<int> watch = released;
    events.AddListener(buyWorker, [&](const GNEvent&) {
        calls.push_back("remover");
        // `later` is captured by reference because it is assigned only after this handler is
        // added. In the second broadcast the removal runs again and finds nothing to remove.
        events.RemoveListener(buyWorker, later);
    });
    later = events.AddListener(buyWorker, [this, released = std::move(released)](const GNEvent&) {
        calls.push_back("removed");
    });

    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("remover", "removed"));
    // The removed handler is let go once the broadcast that held it ends.
    EXPECT_TRUE(watch.expired());
    calls.clear();
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("remover"));
}

TEST_F(GNEventsServiceTest, AHandlerAddedDuringABroadcastHearsOnlyTheNext) {
    bool added = false;
    events.AddListener(buyWorker, [&](const GNEvent&) {
        calls.push_back("adder");
        // Limits the test to one added handler. Without the flag each broadcast would add another.
        if (!added) {
            added = true;
            events.AddListener(buyWorker, Note("added"));
        }
    });
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("adder"));
    calls.clear();
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("adder", "added"));
}

TEST_F(GNEventsServiceTest, ABroadcastFromAHandlerRunsInFullBeforeTheOuterGoesOn) {
    events.AddListener<int>(buyWorker, [&](const GNEvent&, const int& level) {
        calls.push_back("enter " + std::to_string(level));
        // Levels 0 and 1 broadcast again and level 2 does not, so the recursion ends. Level 2
        // enters and leaves first, then level 1 sends the pop-up and leaves, then level 0 does the
        // same, which gives the order expected below.
        if (level < 2) {
            events.Broadcast(buyWorker, level + 1);
            events.Broadcast(showPopUp);
        }
        calls.push_back("leave " + std::to_string(level));
    });
    events.AddListener(showPopUp, Note("pop-up"));
    events.Broadcast(buyWorker, 0);
    EXPECT_THAT(calls, ElementsAre("enter 0", "enter 1", "enter 2", "leave 2", "pop-up", "leave 1",
                                   "pop-up", "leave 0"));
}

TEST_F(GNEventsServiceTest, AFailingHandlerEndsTheBroadcastAndTheErrorReachesTheBroadcaster) {
    bool fail = true;
    events.AddListener(buyWorker, Note("before"));
    events.AddListener(buyWorker, [&](const GNEvent&) {
        if (fail) {
            throw std::runtime_error("handler failed");
        }
    });
    events.AddListener(buyWorker, Note("after"));
    // The exception is not swallowed: "before" has run, "after" is skipped, and the caller sees
    // the error.
    EXPECT_THROW(events.Broadcast(buyWorker), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("before"));

    // The same three handlers are used again to show that the failure left the list whole and
    // usable.
    fail = false;
    calls.clear();
    events.Broadcast(buyWorker);
    EXPECT_THAT(calls, ElementsAre("before", "after"));
}

TEST_F(GNEventsServiceTest, PrintEventTableLogsEachEntryInTheOrderTheyWereMade) {
    std::vector<std::string> lines;
    const bool terminalWasOn = engine::IsTerminalLogEnabled();
    engine::SetTerminalLogEnabled(false);
    // The text arrives as a view, so each line is copied into a string of its own.
    const int listener = engine::AddLogListener(
        [&lines](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    GNDebug::SetDebug(true);

    // Two handlers with one signature must print as a single line. This event is also used before
    // buyWorker, so its line comes first.
    events.AddListener<GNTag>(showPopUp, [](const GNEvent&, const GNTag&) {});
    events.AddListener<GNTag>(showPopUp, [](const GNEvent&, const GNTag&) {});
    events.AddListener(buyWorker, GNCallback<>());
    events.PrintEventTable();

    // The log listener refers to the local `lines`, so it has to be removed before the test
    // returns. The terminal setting goes back to what it was.
    engine::RemoveLogListener(listener);
    engine::SetTerminalLogEnabled(terminalWasOn);
    // A list reads as its kind, however many handlers it holds; an empty one as nothing.
    EXPECT_THAT(lines, ElementsAre("\t\t\t=== MESSENGER PrintEventTable ===",
                                   "\t\t\tUI/ShowBuyWorkersPopUp\t\tGNCallback<Gannet::GNTag>",
                                   "\t\t\tUI/BuyWorker\t\t", "\n"));
}

}  // namespace
}  // namespace Gannet
