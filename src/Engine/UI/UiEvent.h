#pragma once
// A list of listeners that a widget calls when something happens to it (a button's click, a
// toggle's or a slider's new value). A listener may add or remove listeners, itself included,
// while the list is being called: one removed before its turn is skipped, one added during a call
// is first called at the next one.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::ui {

/// Names a listener for RemoveListener; never 0.
using ListenerId = int;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    /// Listeners belong to the widget they were added to: a copy (a cloned template) has none.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    /// Adds a listener, called after those already there. Throws std::invalid_argument for an
    /// empty function.
    ListenerId AddListener(Listener listener) {
        if (!listener) {
            throw std::invalid_argument("UiEvent::AddListener: the listener is empty");
        }
        const ListenerId id = nextId_++;
        entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), false}));
        return id;
    }

    /// Removes the listener; false when it is not (or no longer) in the list.
    bool RemoveListener(ListenerId id) {
        for (const auto& entry : entries_) {
            if (entry->id == id && !entry->removed) {
                entry->removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (const auto& entry : entries_) {
            entry->removed = true;
        }
        Compact();
    }

    int listenerCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [](const auto& entry) { return !entry->removed; }));
    }

    /// Calls the listeners in the order they were added. An exception from a listener leaves
    /// the list usable and goes on to the caller; the listeners after it are not called.
    void Invoke(Args... args) {
        const std::size_t count = entries_.size();
        ++invoking_;
        struct Done {
            UiEvent& event;
            ~Done() {
                --event.invoking_;
                event.Compact();
            }
        } done{*this};
        // By index: a listener may add entries (the vector may move, the entries do not).
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];
            if (!entry.removed) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed;
    };

    // Removed entries are dropped once no call is running, so a listener never frees itself.
    void Compact() {
        if (invoking_ == 0) {
            std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
        }
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine::ui
