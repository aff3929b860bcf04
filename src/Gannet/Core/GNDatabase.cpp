/*
 * Reads, writes and overrides a data asset through the field list its class gives in
 * DescribeFields. The asset file and the remote override both end in Overwrite, and differ only in
 * how the JSON arrives and how errors name the source. Overwrite works in two passes, parsing
 * every value before assigning the first, so a bad value leaves the asset as it was. Writing goes
 * through the same list, which keeps the written keys equal to the readable ones.
 */
#include "Gannet/Core/GNDatabase.h"

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Gannet/Core/GNFieldSet.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace Gannet {

void GNDatabase::Generate(std::vector<GNGenerationData>&) const {}

void GNDatabase::CheckReferences(const IGNContainer&, std::string_view) const {}

std::string GNDatabase::RemoteSource() const {
    return Title() + " (remote key \"" + RemoteKey() + "\")";
}

void GNDatabase::DescribeFields(GNFieldSet& fields) {
    fields.Field("RemoteKey", _remoteKey);
}

std::string GNDatabase::TypeName() const {
    return TypeNameOf(GNRuntimeType());
}

std::string GNDatabase::TypeNameOf(const GNObjectClass& type) {
    const std::string& name = type.Name();
    const std::size_t colons = name.rfind("::");
    // "Gannet::GNDatabase" has its last "::" at 6, so the name starts at 8: "GNDatabase". A name
    // without "::" is returned whole.
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void GNDatabase::UpdateRemoteData(const std::string& jsonData) {
    const std::string source = RemoteSource();
    std::string error;
    const std::optional<nlohmann::json> values = engine::TryParseJson(jsonData, error);
    // A parse failure comes back as an empty optional with the reason in `error`, and is turned
    // into the GNDataError callers expect.
    if (!values) {
        throw GNDataError(source + ": remote data: " + error);
    }
    if (!values->is_object()) {
        throw GNDataError(source + ": remote data must be a JSON object, got " +
                          std::string(engine::JsonKindName(*values)));
    }
    Overwrite(*values, source);
}

void GNDatabase::ReadJson(const nlohmann::json& asset, std::string_view source) {
    if (!asset.is_object()) {
        throw GNDataError(std::string(source) + ": a data asset must be a JSON object, got " +
                          std::string(engine::JsonKindName(asset)));
    }
    Overwrite(asset, source);
}

nlohmann::json GNDatabase::ToJson() {
    GNFieldSet fields;
    DescribeFields(fields);
    // TypeName() follows the runtime class, so the file written for a derived database passes the
    // "type" check in Overwrite when read back.
    nlohmann::json asset{{"type", TypeName()}};
    for (const auto& field : fields.Fields()) {
        asset[field->Name()] = field->Write();
    }
    return asset;
}

void GNDatabase::Overwrite(const nlohmann::json& values, std::string_view source) {
    // The key is optional, but when present it must match exactly, so one class's values cannot be
    // loaded into another.
    if (const auto type = values.find("type"); type != values.end()) {
        if (!type->is_string() || type->get<std::string>() != TypeName()) {
            throw GNDataError(std::string(source) + ": \"type\" must be \"" + TypeName() + "\"");
        }
    }
    GNFieldSet fields;
    DescribeFields(fields);
    std::vector<std::unique_ptr<GNFieldValue>> parsed;
    for (const auto& [name, value] : values.items()) {
        const GNField* field = fields.Find(name);
        if (field == nullptr) {
            // "type" was checked above and has no field to assign.
            if (name != "type") {
                throw GNDataError(std::string(source) + ": unknown field \"" +
                                  engine::Excerpt(name) + "\"");
            }
            continue;
        }
        try {
            parsed.push_back(field->Parse(value));
        } catch (const GNDataError& error) {
            // No separator is added because the inner text brings its own, as in: field
            // "_groups"[0]._id: expected a string, got a number.
            throw GNDataError(std::string(source) + ": field \"" + name + "\"" + error.what());
        }
    }
    // Every value parsed: only now does the asset change.
    for (const auto& value : parsed) {
        value->Assign();
    }
}

}  // namespace Gannet
