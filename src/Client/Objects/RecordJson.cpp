#include "Client/Objects/RecordJson.h"

#include "Engine/Scene/FieldCodec.h"
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNTypeJson.h"

namespace Client {

Gannet::GNType ReadDataIdentifier(const nlohmann::json& json, std::string_view key) {
    try {
        return Gannet::ReadGNTypeJson(json);
    } catch (const engine::FieldError& error) {
        throw Gannet::GNDataError("." + std::string(key) + ": " + error.what());
    }
}

nlohmann::json WriteDataIdentifier(const Gannet::GNType& identifier) {
    if (identifier.IsNone()) {
        return nullptr;
    }
    return nlohmann::json{{"id", identifier.Id()}, {"name", identifier.Name()}};
}

}  // namespace Client
