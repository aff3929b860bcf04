/*
 * Moves control between nested routines and hands waits to the scheduler. Awaiting a child passes
 * it the caller's context and runs it directly; when it ends, its final awaiter jumps back to the
 * caller, where a stored error is thrown again. A wait at any depth parks the innermost coroutine
 * in the slot of the whole chain.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Routines.h"

#include <cmath>
#include <stdexcept>

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    if (caller) {
        return caller;
    }
    // A root has no caller. Resuming the no-op coroutine returns at once, which ends the resume()
    // call in Routines::RunSlice.
    return std::noop_coroutine();
}

Routine::Handle Routine::ChildAwaiter::await_suspend(Handle caller) noexcept {
    // Copied before the child runs, since its first wait reads the context to find the scheduler
    // and slot.
    child.promise().context = caller.promise().context;
    child.promise().caller = caller;
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    // An empty child counts as ready, so nothing suspends and the error is raised here, inside the
    // awaiting routine.
    if (!child) {
        throw std::invalid_argument("co_await of an empty Routine");
    }
    if (child.promise().error) {
        std::rethrow_exception(std::exchange(child.promise().error, nullptr));
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle waiting) {
    const RoutineContext& context = waiting.promise().context;
    context.scheduler->Park(context.slot, waiting, *this);
}

void WaitAwaiter::await_resume() const {
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace detail

namespace {

detail::WaitAwaiter TimedWait(detail::WaitKind kind, double seconds) {
    // A deadline made from NaN or positive infinity would never be reached. Negative times pass
    // and are due at the next Resume().
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("A routine cannot wait for a time that is not finite");
    }
    detail::WaitAwaiter wait;
    wait.kind = kind;
    wait.seconds = seconds;
    return wait;
}

}  // namespace

detail::WaitAwaiter WaitUntil::operator co_await() const {
    if (!predicate) {
        throw std::invalid_argument("WaitUntil needs a predicate");
    }
    detail::WaitAwaiter wait;
    wait.kind = detail::WaitKind::Until;
    wait.predicate = &predicate;
    return wait;
}

detail::WaitAwaiter WaitSeconds::operator co_await() const {
    return TimedWait(detail::WaitKind::ScaledSeconds, seconds);
}

detail::WaitAwaiter WaitSecondsRealtime::operator co_await() const {
    return TimedWait(detail::WaitKind::UnscaledSeconds, seconds);
}

}  // namespace engine
