#pragma once
// The items database's item: a plain count with an unlock flag. In JSON: {"type": "ValueItem",
// "itemTag", "count", "prefab", "icon", "isUnlock"}.

#include "Client/Objects/IItem.h"
#include "Client/Objects/ItemCount.h"
#include "Client/Objects/RecordJson.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Client {

class ValueItem final : public IItem {
public:
    /// The "type" its JSON carries.
    static constexpr std::string_view kTypeName = "ValueItem";

    const Gannet::GNTag& ItemTag() const override { return itemTag; }
    const std::string& Icon() const override { return icon; }
    bool IsUnlock() const override { return isUnlock; }
    void Init(int value, bool state) override {
        count = value;
        isUnlock = state;
    }
    void Add(int value) override { count = ClampToInt(std::int64_t{count} + value); }
    int Get() const override { return count; }
    const Gannet::GNPrefab& GetPrefab() const override { return prefab; }
    void SetUnlock(bool state) override { isUnlock = state; }

    nlohmann::json ToJson() const override;

private:
    Gannet::GNTag itemTag = NoIdentifier<Gannet::GNTag>();
    int count = 0;
    Gannet::GNPrefab prefab = NoIdentifier<Gannet::GNPrefab>();
    std::string icon;
    bool isUnlock = false;

    friend void from_json(const nlohmann::json& json, ValueItem& item);
};

/// Reads the keys above ("type" is checked by the caller); any other key, or an "itemTag" without
/// an id and a name, is a Gannet::GNDataError.
void from_json(const nlohmann::json& json, ValueItem& item);

}  // namespace Client
