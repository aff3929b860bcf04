#pragma once
// The events messenger: a table from each event to its handlers, bound under IGNEventsService
// by the context root. Entries appear with an event's first listener and go with its last;
// nothing else clears the table, so handlers of destroyed objects stay until they are removed.

#include "Gannet/Events/IGNEventsService.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Gannet {

class GNEventsService : public IGNEventsService {
    GN_TYPE(GNEventsService, IGNEventsService)
public:
    /// Logs the table (debug log): a title line, one line per event in the order the entries
    /// were made, "\t\t\t<event>\t\t<callback list>", then an empty line. A list reads as its
    /// kind ("GNCallback<Gannet::GNTag>"); an entry without handlers as nothing.
    void PrintEventTable() const;

protected:
    std::uint64_t AddHandler(const GNEvent& event, const GNCallbackKind& kind,
                             std::shared_ptr<const GNCallbackHandler> handler) override;
    void RemoveHandler(const GNEvent& event, const GNCallbackKind& kind,
                       std::uint64_t handlerId) override;
    void BroadcastToHandlers(const GNEvent& event, const GNCallbackKind& kind,
                             GNHandlerInvoker invoke, const void* arguments) override;

private:
    struct Handler {
        std::uint64_t id;
        std::shared_ptr<const GNCallbackHandler> callback;
    };
    struct Entry {
        /// Null while the entry holds no handler.
        const GNCallbackKind* kind = nullptr;
        std::vector<Handler> handlers;
        /// When the entry was made, for printing in that order.
        std::uint64_t made = 0;
    };
    using HandlerList = std::vector<std::shared_ptr<const GNCallbackHandler>>;

    // The key keeps the name of the event that made the entry.
    std::unordered_map<GNEvent, Entry> eventTable;
    // One copy of a handler list per broadcast in progress (a handler may broadcast in turn).
    // The lists keep their capacity, so broadcasting allocates nothing once they have grown;
    // a deque keeps the outer lists in place while a nested broadcast adds one.
    std::deque<HandlerList> broadcastCopies_;
    std::size_t broadcastDepth_ = 0;
    std::uint64_t nextHandlerId_ = 1;
    std::uint64_t nextEntry_ = 0;
};

}  // namespace Gannet
