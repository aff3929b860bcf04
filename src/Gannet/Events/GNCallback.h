#pragma once
// Event handlers and the handles that remove them. A handler is a std::function taking the
// event and the broadcast's arguments by const reference. Functions cannot be compared, so a
// handler is removed through the GNListener that adding it returned; the handle carries the
// handler's kind, so removing it from an event of another signature is refused like the add.

#include "Gannet/Events/GNEvent.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Gannet {

class IGNEventsService;

/// A handler of events broadcast with arguments Args (at most four).
template <class... Args>
using GNCallback = std::function<void(const GNEvent&, const Args&...)>;

/// Names one added handler of kind Args for RemoveListener. A default handle names none.
template <class... Args>
class GNListener {
public:
    GNListener() = default;

    /// 0 for a handle that names no handler.
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    friend class IGNEventsService;
    explicit GNListener(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

/// A handler with its argument types erased, as the messenger stores it.
class GNCallbackHandler {
public:
    virtual ~GNCallbackHandler() = default;
};

/// A stored handler of kind Args.
template <class... Args>
class GNTypedCallbackHandler final : public GNCallbackHandler {
public:
    explicit GNTypedCallbackHandler(GNCallback<Args...> callback)
        : callback_(std::move(callback)) {}

    void Invoke(const GNEvent& event, const Args&... args) const { callback_(event, args...); }

private:
    GNCallback<Args...> callback_;
};

}  // namespace Gannet
