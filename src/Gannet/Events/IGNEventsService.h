#pragma once
// The events messenger as its users see it: typed publish-subscribe keyed by GNEvent (equal by
// id). Handlers of one event share one signature: the event followed by up to four arguments,
// taken by const reference. A broadcast calls the event's handlers in the order they were
// added, on a copy of the list taken when it begins, so handlers added or removed meanwhile
// take effect from the next broadcast. Events that name nothing (IsNone) are ignored by every
// operation. Main thread only.
//
//     GNListener<GNTag> listener = events.AddListener<GNTag>(
//         GNEvents::UI__BuyWorker(), [](const GNEvent&, const GNTag& worker) { ... });
//     events.Broadcast(GNEvents::UI__BuyWorker(), worker);
//     events.RemoveListener(GNEvents::UI__BuyWorker(), listener);

#include "Gannet/Core/IGNService.h"
#include "Gannet/Events/GNCallback.h"
#include "Gannet/Events/GNCallbackKind.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Events/GNEventsErrors.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Gannet {

class IGNEventsService : public virtual IGNService {
    GN_TYPE(IGNEventsService, IGNService)
public:
    /// Appends `callback` to the handlers of `event` (the argument types are named explicitly:
    /// AddListener<GNTag>(event, ...); none for a handler of the event alone) and returns its
    /// handle. An empty `callback` adds nothing but still makes the event's entry, so later
    /// broadcasts and removals of that event fail until a handler is added. Throws
    /// GNListenerException when the event already has handlers of another kind; they stay.
    /// Returns a default handle for an event that IsNone or an empty callback.
    template <class... Args>
    GNListener<Args...> AddListener(const GNEvent& event,
                                    std::type_identity_t<GNCallback<Args...>> callback) {
        std::shared_ptr<const GNCallbackHandler> handler;
        if (callback) {
            handler = std::make_shared<const GNTypedCallbackHandler<Args...>>(std::move(callback));
        }
        return GNListener<Args...>(
            AddHandler(event, GNCallbackKind::Of<Args...>(), std::move(handler)));
    }

    /// Removes the handler `listener` names from `event`; nothing when it is not there (or the
    /// event IsNone or has no entry). The entry goes with its last handler. Throws
    /// GNListenerException when the entry holds no handler or handlers of another kind.
    template <class... Args>
    void RemoveListener(const GNEvent& event, GNListener<Args...> listener) {
        RemoveHandler(event, GNCallbackKind::Of<Args...>(), listener.Id());
    }

    /// Calls every handler of `event`, in order, with the event and `args`; nothing when the
    /// event IsNone or has no entry. The argument types must be exactly the handlers' (name
    /// them, Broadcast<std::string>(event, "text"), when a literal would deduce another type),
    /// else GNBroadcastException. An error from a handler ends the broadcast and propagates.
    template <class... Args>
    void Broadcast(const GNEvent& event, const Args&... args) {
        const std::tuple<const Args&...> arguments(args...);
        BroadcastToHandlers(event, GNCallbackKind::Of<Args...>(), &Invoke<Args...>, &arguments);
    }

protected:
    /// Calls a stored handler of kind Args with the tuple of arguments `arguments` points to.
    using GNHandlerInvoker = void (*)(const GNCallbackHandler& handler, const GNEvent& event,
                                      const void* arguments);

    /// Stores `handler` (null for an empty callback) and returns its id, unique for the
    /// service's life; 0 when nothing was stored.
    virtual std::uint64_t AddHandler(const GNEvent& event, const GNCallbackKind& kind,
                                     std::shared_ptr<const GNCallbackHandler> handler) = 0;
    /// Removes the handler with `handlerId` (0 names none).
    virtual void RemoveHandler(const GNEvent& event, const GNCallbackKind& kind,
                               std::uint64_t handlerId) = 0;
    /// Calls `invoke` on each handler of `event` with `arguments`, after checking `kind`.
    virtual void BroadcastToHandlers(const GNEvent& event, const GNCallbackKind& kind,
                                     GNHandlerInvoker invoke, const void* arguments) = 0;

private:
    template <class... Args>
    static void Invoke(const GNCallbackHandler& handler, const GNEvent& event,
                       const void* arguments) {
        // The kind was checked against the entry, so the handler is of this kind.
        const auto& typed = static_cast<const GNTypedCallbackHandler<Args...>&>(handler);
        std::apply([&](const Args&... args) { typed.Invoke(event, args...); },
                   *static_cast<const std::tuple<const Args&...>*>(arguments));
    }
};

}  // namespace Gannet
