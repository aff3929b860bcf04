#pragma once

#include <string_view>
#include <type_traits>

namespace engine::ecs {

namespace detail {

// Hands out 0, 1, 2, ... once per component type, process-wide.
int NextComponentTypeIndex();

}  // namespace detail

// A component is a plain value type: no references, no const, default-constructible.
template <class T>
concept Component = std::is_same_v<T, std::remove_cvref_t<T>> && std::is_default_constructible_v<T>;

// Process-wide index of component type T, assigned on first use. It is also the id of T's pool
// in every world, so a pool lookup is one array access.
template <Component T>
int ComponentTypeIndex() {
    static const int index = detail::NextComponentTypeIndex();
    return index;
}

// Readable name of T, for error messages only (read from the compiler's signature of this
// function, so no RTTI is needed).
template <class T>
std::string_view ComponentTypeName() {
    // GCC: "... [with T = Foo; std::string_view = ...]", Clang: "... [T = Foo]".
    const std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const auto start = signature.find(marker);
    if (start == std::string_view::npos) {
        return signature;
    }
    const auto nameStart = start + marker.size();
    return signature.substr(nameStart, signature.find_first_of(";]", nameStart) - nameStart);
}

}  // namespace engine::ecs
