#pragma once
// A list of handlers that GNDebug raises: when the debug flag is set, and when the console is
// to be cleared. Raised rarely, so a raise may copy the list.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Gannet {

template <class... Args>
class GNDebugNotification {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler and returns its id for Remove. Throws std::invalid_argument for an empty
    /// function.
    int Add(Handler handler) {
        if (!handler) {
            throw std::invalid_argument("GNDebugNotification::Add: empty handler");
        }
        const int id = nextId_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }

    /// Removes the handler with this id; false when there is none.
    bool Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->id == id) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }

    /// Calls the handlers in the order they were added. Handlers added or removed by a handler
    /// take effect from the next raise.
    void Raise(Args... args) const {
        const std::vector<Entry> current = handlers_;
        for (const Entry& entry : current) {
            entry.handler(args...);
        }
    }

    std::size_t size() const { return handlers_.size(); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace Gannet
