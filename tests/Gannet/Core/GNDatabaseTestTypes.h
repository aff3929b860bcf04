#pragma once
// A small game-like database for the data-asset tests: a value of each kind, a nested record
// and a list of records.

#include "Gannet/Core/GNDataJson.h"
#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Core/GNFieldSet.h"
#include "Gannet/Tags/GNTagsGroupContainer.h"

#include <string>
#include <vector>

namespace Gannet::Testing {

/// A settings record, as the game's tuning records are.
struct Limits {
    int low = 0;
    int high = 0;
    std::vector<int> steps;

    nlohmann::json ToJson() const { return {{"low", low}, {"high", high}, {"steps", steps}}; }
    friend void from_json(const nlohmann::json& json, Limits& limits) {
        GNCheckRecord(json, {"low", "high", "steps"});
        GNReadKey(json, "low", limits.low);
        GNReadKey(json, "high", limits.high);
        GNReadKey(json, "steps", limits.steps);
    }
};

class SettingsDatabase : public GNDatabase {
    GN_TYPE(SettingsDatabase, GNDatabase)
public:
    std::string Title() const override { return "Settings"; }

    int count = 1;
    float speed = 2.5f;
    bool enabled = true;
    std::string label = "beach";
    Limits limits;
    std::vector<GNTagsGroupContainer> groups;

protected:
    void DescribeFields(GNFieldSet& fields) override {
        GNDatabase::DescribeFields(fields);
        fields.Field("_count", count)
            .Field("_speed", speed)
            .Field("_enabled", enabled)
            .Field("_label", label)
            .Field("_limits", limits)
            .Field("_groups", groups);
    }
};

}  // namespace Gannet::Testing
