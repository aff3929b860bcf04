#pragma once
// The base of every data asset the context root binds: the framework's tags, events, pools,
// scenes and UI databases and the game's catalogues and settings. A database is read from its
// asset file (assets/databases/<Name>.json, keys = the field names plus "type"), can take over
// values from the remote configuration under its RemoteKey, and can describe the constants
// tables the generator in tools/ writes for it.
//
// C++ has no reflection, so each class lists its serialised members once in DescribeFields;
// reading the file, writing it back and the remote override all work from that list:
//
//     void DescribeFields(GNFieldSet& fields) override {
//         GNDatabase::DescribeFields(fields);
//         fields.Field("_groups", _groups);
//     }

#include "Gannet/Core/GNGenerationData.h"
#include "Gannet/Core/GNObject.h"
#include "Gannet/Core/GNObjectClass.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Gannet {

class GNFieldSet;
class IGNContainer;

class GNDatabase : public virtual GNObject {
    GN_TYPE(GNDatabase, GNObject)
public:
    /// The database's display name ("Tags", "Events", ...); each class gives its own.
    virtual std::string Title() const = 0;
    /// The remote configuration key whose JSON object overrides this asset at start; empty
    /// means no override.
    virtual const std::string& RemoteKey() const { return _remoteKey; }
    /// Appends the constants tables of this database; the base appends nothing.
    virtual void Generate(std::vector<GNGenerationData>& generationData) const;
    /// Overwrites the serialised fields named in the JSON object text `jsonData`; fields not
    /// named keep their values ("{}" changes nothing). The remote value is checked as the file
    /// is: throws GNDataError for text that is not a JSON object, a name that is no field, and
    /// a value of the wrong kind (naming the field); the update is all or nothing, so after an
    /// error no field has changed.
    virtual void UpdateRemoteData(const std::string& jsonData);

    /// Checks what the asset refers to in the databases `bound` before it (an item's tag must
    /// be in the tags database). Throws GNDataError naming `source` (the file, or RemoteSource
    /// after the remote override) and the field. The base refers to nothing.
    virtual void CheckReferences(const IGNContainer& bound, std::string_view source) const;
    /// How errors name the remote override: `Items (remote key "Items")`.
    std::string RemoteSource() const;

    /// Calls Generate.
    void GetGenerationData(std::vector<GNGenerationData>& generationData) const {
        Generate(generationData);
    }

    /// The class's name without its namespaces, as the "type" key of its file gives it.
    std::string TypeName() const;
    /// The name of `type` without its namespaces.
    static std::string TypeNameOf(const GNObjectClass& type);
    /// Reads the asset file's contents: every key must be "type" or a serialised field, and
    /// every value must fit its field. Throws GNDataError naming `source` (the file) and the
    /// key; nothing changes on error.
    void ReadJson(const nlohmann::json& asset, std::string_view source);
    /// The asset file's contents: "type" and every serialised field. Identifiers without an id
    /// get a fresh GUID first, which is why this is not const.
    nlohmann::json ToJson();

protected:
    GNDatabase() = default;

    /// Lists the serialised members; an override calls its base's first. The base lists
    /// "RemoteKey".
    virtual void DescribeFields(GNFieldSet& fields);

private:
    // Assigns the named fields from `values` after all of them parsed. A "type" must name
    // this class; any other name that is no field is an error.
    void Overwrite(const nlohmann::json& values, std::string_view source);

    std::string _remoteKey;
};

}  // namespace Gannet
