#pragma once
// Reads a plain record from a JSON object through the record's DescribeFields, field by field
// with the scene files' codecs, as a record nested in an authored component is written. Object
// references resolve against a set of named objects.

#include "Engine/Scene/FieldCodec.h"
#include "Engine/Scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace client_test {

class NamedObjects : public engine::ReferenceResolver {
public:
    engine::GameObject& ResolveObject(std::string_view localId) override {
        const auto found = objects.find(localId);
        if (found == objects.end()) {
            throw engine::FieldError("unknown id '" + std::string(localId) + "'");
        }
        return *found->second;
    }
    engine::Component* ResolveComponentId(std::string_view localId) override {
        ResolveObject(localId);
        return nullptr;
    }
    void CheckAssetKey(std::string_view key) override {
        throw engine::FieldError("no asset '" + std::string(key) + "'");
    }

    std::map<std::string, engine::GameObject*, std::less<>> objects;
};

template <class Record>
class RecordFieldReader {
public:
    RecordFieldReader(Record& record, const nlohmann::json& json, engine::ReferenceResolver& refs)
        : record_(record), json_(json), refs_(refs) {}

    /// Reads the member from the entry `name`, which must be there.
    template <class V>
    RecordFieldReader& Field(const std::string& name, V Record::*member) {
        engine::FieldCodec<V>::Read(record_.*member, json_.at(name), refs_);
        return *this;
    }

private:
    Record& record_;
    const nlohmann::json& json_;
    engine::ReferenceResolver& refs_;
};

/// The record read from `json`.
template <class Record>
Record ReadRecord(const nlohmann::json& json, engine::ReferenceResolver& refs) {
    Record record;
    RecordFieldReader<Record> reader(record, json, refs);
    Record::DescribeFields(reader);
    return record;
}

}  // namespace client_test
