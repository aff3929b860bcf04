/*
 * Keeps handlers with erased argument types per event and lets the kind stored in each entry guard
 * every add, remove and broadcast. The first handler fixes that kind, and it lasts until the last
 * handler is removed and the entry goes. A none event is ignored throughout. Broadcasts run over a
 * copy of the handler list, so handlers may change the table or broadcast again while one is in
 * progress.
 */
#include "Gannet/Events/GNEventsService.h"

#include "Gannet/Core/GNDebug.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Gannet {
namespace {

// `action` is "add" or "remove", `done` its past participle.
std::string InconsistentSignature(const char* action, const char* done, const GNEvent& event,
                                  const GNCallbackKind& current, const GNCallbackKind& given) {
    return std::string("Attempting to ") + action +
           " listener with inconsistent signature for event type " + event.Name() +
           ". Current listeners have type " + current.Name() + " and listener being " + done +
           " has type " + given.Name();
}

}  // namespace

std::uint64_t GNEventsService::AddHandler(const GNEvent& event, const GNCallbackKind& kind,
                                          std::shared_ptr<const GNCallbackHandler> handler) {
    if (event.IsNone()) {
        return 0;
    }
    // The entry is made before the handler is looked at, so adding a null handler to a new event
    // leaves an entry without a kind, on which removing and broadcasting throw.
    auto [found, made] = eventTable.try_emplace(event);
    Entry& entry = found->second;
    if (made) {
        entry.made = nextEntry_++;
    }
    if (entry.kind && !(*entry.kind == kind)) {
        throw GNListenerException(InconsistentSignature("add", "added", event, *entry.kind, kind));
    }
    if (!handler) {
        return 0;
    }
    // Only the address is kept, so the kind must outlive the entry; those from GNCallbackKind::Of
    // are static and do.
    entry.kind = &kind;
    // Ids start at 1 because 0 stands for no handler.
    const std::uint64_t id = nextHandlerId_++;
    entry.handlers.push_back({id, std::move(handler)});
    return id;
}

void GNEventsService::RemoveHandler(const GNEvent& event, const GNCallbackKind& kind,
                                    std::uint64_t handlerId) {
    if (event.IsNone()) {
        return;
    }
    const auto found = eventTable.find(event);
    if (found == eventTable.end()) {
        return;
    }
    Entry& entry = found->second;
    if (!entry.kind) {
        throw GNListenerException("Attempting to remove listener with for event type \"" +
                                  event.Name() + "\" but current listener is null.");
    }
    if (!(*entry.kind == kind)) {
        throw GNListenerException(
            InconsistentSignature("remove", "removed", event, *entry.kind, kind));
    }
    const auto handler =
        std::find_if(entry.handlers.rbegin(), entry.handlers.rend(),
                     [handlerId](const Handler& candidate) { return candidate.id == handlerId; });
    if (handler == entry.handlers.rend()) {
        return;
    }
    // A reverse iterator's base() lies one element further on. For a match at index 2,
    // handler.base() is index 3, and stepping once more gives index 2, the element to erase.
    entry.handlers.erase(std::next(handler).base());
    if (entry.handlers.empty()) {
        eventTable.erase(found);
    }
}

void GNEventsService::BroadcastToHandlers(const GNEvent& event, const GNCallbackKind& kind,
                                          GNHandlerInvoker invoke, const void* arguments) {
    if (event.IsNone()) {
        return;
    }
    const auto found = eventTable.find(event);
    if (found == eventTable.end()) {
        return;
    }
    const Entry& entry = found->second;
    if (!entry.kind || !(*entry.kind == kind)) {
        throw GNBroadcastException("Broadcasting message \"" + event.Name() +
                                   "\" but listeners have a different signature than the "
                                   "broadcaster.");
    }

    // The depth is also the index of the free list: an outer broadcast takes list 0, one nested in
    // it list 1. A list is added only when nesting goes deeper than before.
    if (broadcastDepth_ == broadcastCopies_.size()) {
        broadcastCopies_.emplace_back();
    }
    HandlerList& copy = broadcastCopies_[broadcastDepth_++];
    // Releases this broadcast's copy however the handlers end, so removed handlers die now.
    struct CopyRelease {
        HandlerList& copy;
        std::size_t& depth;
        ~CopyRelease() {
            copy.clear();
            --depth;
        }
    } release{copy, broadcastDepth_};
    // Copied in full before the first call, as a handler may grow the vector or erase the entry. A
    // handler added meanwhile waits for the next broadcast; one removed meanwhile still runs in
    // this one.
    for (const Handler& handler : entry.handlers) {
        copy.push_back(handler.callback);
    }
    for (const auto& handler : copy) {
        invoke(*handler, event, arguments);
    }
}

void GNEventsService::PrintEventTable() const {
    GNDebug::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    std::vector<const std::pair<const GNEvent, Entry>*> entries;
    entries.reserve(eventTable.size());
    for (const auto& item : eventTable) {
        entries.push_back(&item);
    }
    // The hash table has no useful order, so pointers to its items are sorted by the entries'
    // creation numbers.
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->second.made < b->second.made; });
    for (const auto* item : entries) {
        const GNCallbackKind* kind = item->second.kind;
        GNDebug::Log("\t\t\t" + item->first.Name() + "\t\t" + (kind ? kind->Name() : ""));
    }
    GNDebug::Log("\n");
}

}  // namespace Gannet
