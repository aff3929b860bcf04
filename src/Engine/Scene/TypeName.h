#pragma once
// Readable C++ type names for error messages ("Mover" rather than a mangled name).

#include <string>
#include <typeindex>

namespace engine {

/// The demangled name of `type` without its namespaces ("engine::Mover" reads "Mover"); a
/// template keeps its full name.
std::string ReadableTypeName(std::type_index type);

}  // namespace engine
