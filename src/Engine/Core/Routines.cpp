/*
 * Keeps each started routine in a reusable slot and runs it in slices. Start() runs the first
 * slice at once; a wait calls Park(), which records the innermost coroutine and its deadline, and
 * Resume() walks the start order and runs the slots that are due. A slot whose root has ended or
 * was stopped goes through Retire(), which raises its generation so that old handles and order
 * entries no longer match. Slots of one owner form a linked list, which StopAll() follows.
 */
#include "Engine/Core/Routines.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <exception>
#include <stdexcept>

namespace engine {
namespace {

void ReportError(const std::exception_ptr& error) {
    try {
        // An exception_ptr cannot be inspected directly; throwing it again lets the handlers sort
        // it by type.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogError("A routine ended with an error: {}", exception.what());
    } catch (...) {
        LogError("A routine ended with an error of an unknown type");
    }
}

}  // namespace

Routines::Routines(const Time& time) : time_(time) {}

Routines::~Routines() {
    Clear();
}

RoutineHandle Routines::Start(Routine routine, const void* owner) {
    if (!routine) {
        throw std::invalid_argument("Routines::Start: the routine is empty");
    }
    if (routine.done()) {
        throw std::invalid_argument("Routines::Start: the routine has already ended");
    }
    uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.root = routine.Release();
    slot.leaf = slot.root;
    slot.wait = nullptr;
    slot.owner = owner;
    slot.live = true;
    // Set before the first slice, because the first wait finds its slot through this context.
    slot.root.promise().context = detail::RoutineContext{this, index};
    // Taken before the slice runs: a routine that ends in it is retired, and the caller then gets
    // a handle that is already out of date.
    const RoutineHandle handle{index, slot.generation};
    // Without a Resume() between them, many starts and stops would grow the order unbounded.
    if (!resuming_ && order_.size() >= 2 * count_ + 16) {
        // With 3 routines running this starts at 22 entries. It is held back during a Resume()
        // pass, which walks order_ by index and would skip entries if some were erased.
        CompactOrder();
    }
    order_.push_back(handle);
    LinkToOwner(index);
    ++count_;
    RunSlice(index, true);
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Slot& slot = slots_[handle.slot];
    if (slot.executing) {
        // The frame is on the call stack and cannot be destroyed yet, so RunSlice() retires it
        // later. The count drops now, and Retire() leaves it alone when it sees this flag.
        slot.stopRequested = true;
        --count_;
        return;
    }
    Retire(handle.slot);
}

void Routines::StopAll(const void* owner) {
    // Looked up again after each stop: stopping runs destructors, which may start or stop
    // routines. One that is executing stays listed, stopped, until its slice returns.
    for (;;) {
        const auto found = firstOfOwner_.find(owner);
        if (found == firstOfOwner_.end()) {
            return;
        }
        uint32_t index = found->second;
        // Routines already asked to stop are stepped over; stopping them again would change
        // nothing and the outer loop would never end.
        while (index != kNone && slots_[index].stopRequested) {
            index = slots_[index].nextOfOwner;
        }
        if (index == kNone) {
            return;
        }
        Stop(RoutineHandle{index, slots_[index].generation});
    }
}

void Routines::Clear() {
    for (uint32_t index = 0; index < slots_.size(); ++index) {
        Stop(RoutineHandle{index, slots_[index].generation});
    }
}

bool Routines::IsRunning(RoutineHandle handle) const {
    if (handle.slot >= slots_.size()) {
        return false;
    }
    const Slot& slot = slots_[handle.slot];
    return slot.live && !slot.stopRequested && slot.generation == handle.generation;
}

void Routines::Resume() {
    if (executingSlices_ > 0) {
        throw std::logic_error("Routines::Resume: called from inside a routine");
    }
    resuming_ = true;
    // Routines started during the pass are appended past `count` and wait for the next one.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const RoutineHandle handle = order_[i];
        if (IsRunning(handle)) {
            RunSlice(handle.slot, false);
        }
    }
    resuming_ = false;
    CompactOrder();
}

void Routines::Park(uint32_t index, std::coroutine_handle<> leaf, detail::WaitAwaiter& wait) {
    Slot& slot = slots_[index];
    slot.leaf = leaf;
    slot.wait = &wait;
    switch (wait.kind) {
        case detail::WaitKind::ScaledSeconds:
            // At time 10.0 a wait of 2.5 gives the deadline 12.5, and the routine continues at the
            // first Resume() that reads 12.5 or more.
            slot.deadline = time_.time() + wait.seconds;
            break;
        case detail::WaitKind::UnscaledSeconds:
            slot.deadline = time_.unscaledTime() + wait.seconds;
            break;
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::Until:
            break;
    }
}

// Marks the slot as executing around both the predicate check and the resumed code, so a Stop()
// from either one only sets a flag. The retirement follows once control is back here.
void Routines::RunSlice(uint32_t index, bool first) {
    // References into slots_ are taken again after user code: it may start routines.
    slots_[index].executing = true;
    ++executingSlices_;
    // The order of the test matters: on the first slice no wait is parked yet, and IsDue() would
    // follow a null pointer.
    if (first || IsDue(index)) {
        const Slot& slot = slots_[index];
        // The predicate that IsDue() has just called may have stopped this very routine.
        if (!slot.stopRequested) {
            // Continues the innermost coroutine, not the root. Children that end pass control up
            // to their callers, so this returns when some coroutine of the chain waits again or
            // the root is done.
            slot.leaf.resume();
        }
    }
    Slot& slot = slots_[index];
    slot.executing = false;
    --executingSlices_;
    if (slot.stopRequested || slot.root.done()) {
        Retire(index);
    }
}

bool Routines::IsDue(uint32_t index) {
    const Slot& slot = slots_[index];
    detail::WaitAwaiter& wait = *slot.wait;
    switch (wait.kind) {
        case detail::WaitKind::NextFrame:
            return true;
        case detail::WaitKind::ScaledSeconds:
            return time_.time() >= slot.deadline;
        case detail::WaitKind::UnscaledSeconds:
            return time_.unscaledTime() >= slot.deadline;
        case detail::WaitKind::Until:
            try {
                return (*wait.predicate)();
            } catch (...) {
                // Continue the routine so that the error is raised where it waits.
                wait.error = std::current_exception();
                return true;
            }
    }
    return true;
}

void Routines::Retire(uint32_t index) {
    Slot& slot = slots_[index];
    const Routine::Handle root = slot.root;
    if (!slot.stopRequested) {
        --count_;
    }
    // Copied out because the promise that holds it dies with the frame. A root that was stopped
    // halfway has no error to report.
    const std::exception_ptr error = root.done() ? root.promise().error : nullptr;
    // Must come before the owner is cleared below, as the owner is the key of the list head.
    UnlinkFromOwner(index);
    // The slot is free before the frame goes: destructors in the frame may use the scheduler.
    slot.root = nullptr;
    slot.leaf = nullptr;
    slot.wait = nullptr;
    slot.owner = nullptr;
    slot.live = false;
    slot.stopRequested = false;
    // Wraps to 1 and not 0, since 0 is the generation of a default handle, which must never match
    // a slot.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots_.push_back(index);
    root.destroy();
    if (error) {
        ReportError(error);
    }
}

// Puts the slot at the head of its owner's list in constant time. If slots 0 and 1 start in turn
// for one owner, the head moves from 0 to 1, with 0 as the next of 1.
void Routines::LinkToOwner(uint32_t index) {
    Slot& slot = slots_[index];
    const auto [first, added] = firstOfOwner_.try_emplace(slot.owner, index);
    slot.previousOfOwner = kNone;
    slot.nextOfOwner = added ? kNone : first->second;
    if (!added) {
        slots_[first->second].previousOfOwner = index;
        first->second = index;
    }
}

void Routines::UnlinkFromOwner(uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.nextOfOwner != kNone) {
        slots_[slot.nextOfOwner].previousOfOwner = slot.previousOfOwner;
    }
    if (slot.previousOfOwner != kNone) {
        slots_[slot.previousOfOwner].nextOfOwner = slot.nextOfOwner;
    } else if (slot.nextOfOwner != kNone) {
        // The head was removed, so the next slot takes its place in the map; when there is none,
        // the owner's entry is erased, and StopAll() takes a missing entry to mean nothing is
        // left.
        firstOfOwner_[slot.owner] = slot.nextOfOwner;
    } else {
        firstOfOwner_.erase(slot.owner);
    }
    slot.previousOfOwner = kNone;
    slot.nextOfOwner = kNone;
}

void Routines::CompactOrder() {
    // erase_if keeps the remaining entries in start order. An entry whose slot was reused is
    // dropped as well, because its generation differs.
    std::erase_if(order_, [this](const RoutineHandle& handle) { return !IsRunning(handle); });
}

}  // namespace engine
