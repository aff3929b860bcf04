/*
 * Demangles a type's name through the C++ ABI and falls back to the mangled one on failure.
 */
#include "Engine/Scene/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may contain "::" themselves: cutting "a::Box<b::Item>" at the last one
    // would leave "Item>".
    if (name.find('<') == std::string::npos) {
        const std::size_t scope = name.rfind("::");
        if (scope != std::string::npos) {
            name.erase(0, scope + 2);
        }
    }
    return name;
}

}  // namespace engine
