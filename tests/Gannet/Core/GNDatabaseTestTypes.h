#pragma once
// A small game-like database for the data-asset tests: a value of each kind and a list of
// records.

#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Core/GNFieldSet.h"
#include "Gannet/Tags/GNTagsGroupContainer.h"

#include <string>
#include <vector>

namespace Gannet::Testing {

class SettingsDatabase : public GNDatabase {
    GN_TYPE(SettingsDatabase, GNDatabase)
public:
    std::string Title() const override { return "Settings"; }

    int count = 1;
    float speed = 2.5f;
    bool enabled = true;
    std::string label = "beach";
    std::vector<GNTagsGroupContainer> groups;

protected:
    void DescribeFields(GNFieldSet& fields) override {
        GNDatabase::DescribeFields(fields);
        fields.Field("_count", count)
            .Field("_speed", speed)
            .Field("_enabled", enabled)
            .Field("_label", label)
            .Field("_groups", groups);
    }
};

}  // namespace Gannet::Testing
