#pragma once
// Routines: the scheduler of cooperative routines (see Routine.h for writing one). The frame
// loop calls Resume() once per frame, after the per-frame updates; every routine whose wait is
// over continues there, in the order the routines were started. Components start routines with
// themselves as owner, and the scene graph stops an owner's routines when it is destroyed.
//
// Steady state allocates nothing: a routine's coroutine frame is allocated once when it is
// made, and the scheduler's lists keep their capacity.

#include "Engine/Core/Routine.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace engine {

class Time;

/// Names a started routine. It stays safe to use after the routine has ended (it is then no
/// longer running); the default handle names none.
struct RoutineHandle {
    uint32_t slot = 0;
    // 0 is never a live generation.
    uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
};

class Routines {
public:
    /// Waits in seconds read `time` (scaled and unscaled), which must outlive the scheduler.
    explicit Routines(const Time& time);
    /// Destroys every routine left. Must not run from inside a routine of its own.
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    /// Runs `routine` now, up to its first wait, and keeps it until it ends or is stopped. An
    /// error escaping it is logged and ends it alone. Throws std::invalid_argument for an empty
    /// routine or one that has already ended.
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    /// Stops the routine and destroys its coroutine frame, nested routines included; a handle
    /// that is not running is ignored. While the routine's own code is running (it stops itself,
    /// or a routine it has just started stops it), it stops at once but its frame goes only when
    /// it reaches its next wait, and nothing after that wait runs.
    void Stop(RoutineHandle handle);
    /// Stops every routine started with this owner (null: those started without one), in time
    /// that grows with the owner's routines only.
    void StopAll(const void* owner);
    /// Stops every routine.
    void Clear();
    bool IsRunning(RoutineHandle handle) const;
    /// The routines running.
    size_t Count() const { return count_; }

    /// Continues, in start order, every routine whose wait is over. Routines started during the
    /// call, and routines that wait again, are not continued again in the same call. Throws
    /// std::logic_error when called from inside a routine.
    void Resume();

private:
    friend struct detail::WaitAwaiter;

    static constexpr uint32_t kNone = UINT32_MAX;

    struct Slot {
        Routine::Handle root;
        // The innermost routine, the one that waits.
        std::coroutine_handle<> leaf;
        detail::WaitAwaiter* wait = nullptr;
        double deadline = 0.0;
        const void* owner = nullptr;
        // The owner's other live slots, a list threaded through the slots; kNone ends it.
        uint32_t previousOfOwner = kNone;
        uint32_t nextOfOwner = kNone;
        uint32_t generation = 1;
        bool live = false;
        // Its code is on the call stack: destroying the frame must wait until it returns.
        bool executing = false;
        bool stopRequested = false;
    };

    // Called by a wait as its routine suspends.
    void Park(uint32_t slot, std::coroutine_handle<> leaf, detail::WaitAwaiter& wait);
    // Resumes the routine in `slot` when `first` or its wait is over; retires it when it ended
    // or was stopped meanwhile.
    void RunSlice(uint32_t slot, bool first);
    bool IsDue(uint32_t slot);
    // Frees the slot, then destroys the frame and reports the routine's error.
    void Retire(uint32_t slot);
    // Drops the start-order entries of routines that no longer run.
    void CompactOrder();
    void LinkToOwner(uint32_t slot);
    void UnlinkFromOwner(uint32_t slot);

    const Time& time_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // The first live slot of each owner that has one. The entries live in a pool of their own:
    // an owner that starts a short routine every frame, or a level loaded again, reuses them
    // instead of going to the heap, and those made one after another sit side by side.
    std::pmr::unsynchronized_pool_resource ownerMemory_;
    std::pmr::unordered_map<const void*, uint32_t> firstOfOwner_{&ownerMemory_};
    // Start order; entries of ended routines are dropped after each Resume().
    std::vector<RoutineHandle> order_;
    size_t count_ = 0;
    int executingSlices_ = 0;
    bool resuming_ = false;
};

}  // namespace engine
