#pragma once
// The serialised holder of one identifier inside a database asset (the base of the tag, event,
// template, scene and screen holders). In JSON it is {"_name": ..., "_id": ...}. Just before a
// holder is written it gets a fresh GUID if its id is empty, so every authored identifier has
// an identity; reading changes nothing.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>

namespace Gannet {

class GNTypeContainer {
public:
    GNTypeContainer() = default;
    GNTypeContainer(std::string name, std::string id)
        : _name(std::move(name)), _id(std::move(id)) {}

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }

    /// Gives an empty or blank id a fresh GUID's text; runs just before the holder is written.
    void OnBeforeSerialize();
    /// Writes the holder, after OnBeforeSerialize (so it is not const: there is no way to
    /// write a holder without giving it an identity).
    nlohmann::json ToJson();

protected:
    std::string _name;
    std::string _id;

    friend void from_json(const nlohmann::json& json, GNTypeContainer& container);
};

/// Reads "_name" and "_id" (each empty when absent). Throws nlohmann::json::type_error for a
/// value that is not an object or a key that is not text.
void from_json(const nlohmann::json& json, GNTypeContainer& container);

}  // namespace Gannet
