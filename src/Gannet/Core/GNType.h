#pragma once
// The base of every typed identifier of the framework (tags, events, templates, scenes,
// screens, buttons, toggles): a value holding an id (a GUID's text) and a display name, equal
// and hashed by id alone. A kind is a subclass that adds nothing but its name:
//
//     class GNTag : public GNType {
//     public:
//         using GNType::GNType;
//     };
//
// and is then hashable as well (std::hash covers every class derived from GNType).

#include "Gannet/Core/GNTypeContainer.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace Gannet {

class GNType {
public:
    /// A fresh random id, named "None".
    GNType();
    GNType(std::string id, std::string name);
    virtual ~GNType() = default;
    GNType(const GNType&) = default;
    GNType(GNType&&) = default;
    GNType& operator=(const GNType&) = default;
    GNType& operator=(GNType&&) = default;

    const std::string& Id() const { return id_; }
    const std::string& Name() const { return name_; }

    /// Same id (ordinal), whatever the kinds.
    bool Equals(const GNType& other) const { return id_ == other.id_; }
    /// False for null; true for this very object; false when the run-time kinds differ; else
    /// by id.
    bool Equals(const GNType* other) const;
    /// The id names nothing: it is empty or only white space.
    bool IsNone() const { return IsEmptyId(id_); }
    /// Empties the id; the name is kept.
    void Reset() { id_.clear(); }
    /// 0 when IsNone, else the hash of the id text.
    std::size_t Hash() const;
    /// The display name.
    const std::string& ToString() const { return name_; }

    /// Takes the holder's id and name, and returns this identifier as a T (null if it is not
    /// one).
    template <class T>
    T* FromContainer(const GNTypeContainer& container) {
        id_ = container.Id();
        name_ = container.Name();
        return dynamic_cast<T*>(this);
    }

    /// Whether `id` names nothing: empty or only white space.
    static bool IsEmptyId(std::string_view id);

    friend bool operator==(const GNType& a, const GNType& b) { return a.Equals(b); }
    friend std::ostream& operator<<(std::ostream& out, const GNType& type) {
        return out << type.name_;
    }

private:
    std::string id_;
    std::string name_;
};

}  // namespace Gannet

template <std::derived_from<Gannet::GNType> T>
struct std::hash<T> {
    std::size_t operator()(const T& type) const noexcept { return type.Hash(); }
};
