#pragma once
// A callable kept inside the object itself, never on the heap: for callbacks stored in pooled
// slots (tweens), where making one in steady play must allocate nothing. A callable whose
// captures do not fit `Capacity` bytes is a compile error, not a silent allocation. Move-only.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 32>
class InplaceFunction;

namespace detail {

// Any callable but the function type itself (whose moves go to the move constructor).
template <class F, class Function, class R, class... Args>
concept StorableCallable = !std::is_same_v<std::decay_t<F>, Function> &&
                           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

}  // namespace detail

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}

    template <detail::StorableCallable<InplaceFunction, R, Args...> F>
    InplaceFunction(F&& callable) {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity,
                      "the callable's captures do not fit: capture less (a pointer to the state)");
        static_assert(alignof(Stored) <= alignof(std::max_align_t));
        static_assert(std::is_nothrow_move_constructible_v<Stored>);
        ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(callable));
        ops_ = &kOps<Stored>;
    }

    InplaceFunction(InplaceFunction&& other) noexcept { TakeFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }

    /// Calls the callable; calling an empty function is undefined.
    R operator()(Args... args) { return ops_->invoke(storage_, std::forward<Args>(args)...); }

    /// Destroys the callable (and what it captured); the function is empty afterwards.
    void Reset() {
        if (ops_) {
            ops_->destroy(storage_);
            ops_ = nullptr;
        }
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };

    template <class F>
    static constexpr Ops kOps{[](void* callable, Args&&... args) -> R {
                                  return (*static_cast<F*>(callable))(std::forward<Args>(args)...);
                              },
                              [](void* to, void* from) {
                                  ::new (to) F(std::move(*static_cast<F*>(from)));
                                  static_cast<F*>(from)->~F();
                              },
                              [](void* callable) { static_cast<F*>(callable)->~F(); }};

    void TakeFrom(InplaceFunction& other) {
        if (other.ops_) {
            other.ops_->move(storage_, other.storage_);
            ops_ = std::exchange(other.ops_, nullptr);
        }
    }

    alignas(std::max_align_t) unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
