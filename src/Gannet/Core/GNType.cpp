/*
 * Implements identity for identifiers: the id text decides equality and hashing, and a blank id
 * counts as none.
 */
#include "Gannet/Core/GNType.h"

#include "Gannet/Core/GNConstants.h"
#include "Gannet/Core/GNGuid.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>
#include <utility>

namespace Gannet {

// Each default-made identifier has its own id, so two of them are unequal despite sharing a name.
GNType::GNType() : id_(GNGuid::NewGuid().ToString()), name_(GNConstants::NONE) {}

GNType::GNType(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}

bool GNType::Equals(const GNType* other) const {
    if (!other) {
        return false;
    }
    if (other == this) {
        return true;
    }
    return typeid(*this) == typeid(*other) && Equals(*other);
}

std::size_t GNType::Hash() const {
    return IsNone() ? 0 : std::hash<std::string>{}(id_);
}

bool GNType::IsEmptyId(std::string_view id) {
    // all_of is true for an empty range, which covers the empty id.
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace Gannet
