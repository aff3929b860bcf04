#pragma once
// The signature of an event handler: the list of argument types it takes after the event. Two
// handlers of one event must share it; the messenger compares kinds to refuse mixed signatures
// and names them in its errors.

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Gannet {

class GNCallbackKind {
public:
    /// Handlers take the event and at most this many arguments.
    static constexpr std::size_t kMaxArguments = 4;

    /// The kind of handlers taking Args after the event. Made once per kind, on first use.
    template <class... Args>
    static const GNCallbackKind& Of() {
        static_assert(sizeof...(Args) <= kMaxArguments, "an event carries at most four arguments");
        static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                      "name the plain argument types: handlers take them by const reference");
        static const GNCallbackKind kind(std::vector<const std::type_info*>{&typeid(Args)...});
        return kind;
    }

    /// "GNCallback" without arguments, else "GNCallback<Gannet::GNTag, int>".
    std::string Name() const;

    /// Same argument types in the same order.
    friend bool operator==(const GNCallbackKind& a, const GNCallbackKind& b);

private:
    explicit GNCallbackKind(std::vector<const std::type_info*> arguments)
        : arguments_(std::move(arguments)) {}

    std::vector<const std::type_info*> arguments_;
};

}  // namespace Gannet
