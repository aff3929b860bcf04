#pragma once
// Routine: the return type of a cooperative routine, a C++20 coroutine that the Routines
// scheduler resumes once per frame. Inside one, co_await
//   NextFrame{}                 - continue at the next Resume();
//   WaitUntil{predicate}        - continue at the first Resume() at which predicate() is true;
//   WaitSeconds{s}              - continue once s seconds of scaled time have passed;
//   WaitSecondsRealtime{s}      - the same in unscaled time, so a paused game still counts;
//   another Routine             - run it now, continue when it ends (its errors reach the caller).
// Every wait lasts at least until the next Resume(), so a loop of waits cannot hang a frame.
//
// Lifetime: a coroutine's frame outlives the call that made it. Take arguments by value: a
// reference or string_view parameter may dangle by the next frame. A coroutine lambda must not
// capture by reference, and even its by-value captures live in the lambda object, not in the
// frame, so they die with a temporary lambda: write coroutine lambdas without captures and pass
// what they need as by-value arguments.

#include "Engine/Core/SceneMemory.h"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Routines;
class Routine;
struct NextFrame;
struct WaitUntil;
struct WaitSeconds;
struct WaitSecondsRealtime;

namespace detail {

// Where a running routine lives: its scheduler and its slot there.
struct RoutineContext {
    Routines* scheduler = nullptr;
    uint32_t slot = 0;
};

enum class WaitKind : uint8_t { NextFrame, Until, ScaledSeconds, UnscaledSeconds };

// Only the scheduler's waits and other routines may be awaited: any other awaitable would
// suspend the routine without telling the scheduler when to continue it.
template <typename T>
concept RoutineAwaitable = std::same_as<std::remove_cvref_t<T>, NextFrame> ||
    std::same_as<std::remove_cvref_t<T>, WaitUntil> ||
    std::same_as<std::remove_cvref_t<T>, WaitSeconds> ||
    std::same_as<std::remove_cvref_t<T>, WaitSecondsRealtime> ||
    std::same_as<std::remove_cvref_t<T>, Routine>;

}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        // A nested routine hands control back to its caller; a top-level one to the scheduler.
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    // Frames are made and freed with the components that start them.
    struct promise_type : InSceneMemory {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        // Created suspended: the scheduler (or the awaiting caller) runs the first slice.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        template <detail::RoutineAwaitable Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) const noexcept {
            return std::forward<Awaitable>(awaitable);
        }

        detail::RoutineContext context;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    // Awaiting a routine from another one: the child runs at once, in the caller's routine.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        Handle await_suspend(Handle caller) noexcept;
        /// Throws std::invalid_argument for an empty routine; rethrows the child's error.
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// Destroys the coroutine frame it still owns (never started, or a finished child).
    ~Routine();

    /// True while it owns a coroutine.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    bool done() const { return handle_ && handle_.done(); }

    /// The awaited routine stays owned by this object (usually a temporary of the awaiting
    /// expression), which destroys the frame once the caller moves on.
    ChildAwaiter operator co_await() const noexcept { return ChildAwaiter{handle_}; }

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, nullptr); }

    Handle handle_;
};

namespace detail {

// Shared by the waits: parks the innermost routine with the scheduler that runs it. It lives in
// the suspended coroutine frame, so the scheduler may keep a pointer to it while it waits.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    const std::function<bool()>* predicate = nullptr;
    // Set by the scheduler when checking the wait failed (a throwing predicate).
    std::exception_ptr error;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    // Raises the error of the check, if any, in the routine.
    void await_resume() const;
};

}  // namespace detail

/// Continues the routine at the next Resume().
struct NextFrame {
    detail::WaitAwaiter operator co_await() const noexcept { return {}; }
};

/// Continues the routine at the first Resume() at which the predicate holds. The predicate is
/// called once per Resume() while waiting; an error it throws is raised in the routine.
struct WaitUntil {
    std::function<bool()> predicate;
    /// The wait refers to `predicate`; the awaited object (usually a temporary of the awaiting
    /// expression) lives until the routine continues. Throws std::invalid_argument (in the
    /// routine) for an empty predicate.
    detail::WaitAwaiter operator co_await() const;
};

/// Continues the routine once `seconds` of scaled time have passed (at a Resume()).
struct WaitSeconds {
    double seconds = 0.0;
    /// Throws std::invalid_argument (in the routine) for a time that is not finite.
    detail::WaitAwaiter operator co_await() const;
};

/// Continues the routine once `seconds` of unscaled time have passed (at a Resume()).
struct WaitSecondsRealtime {
    double seconds = 0.0;
    /// Throws std::invalid_argument (in the routine) for a time that is not finite.
    detail::WaitAwaiter operator co_await() const;
};

}  // namespace engine
