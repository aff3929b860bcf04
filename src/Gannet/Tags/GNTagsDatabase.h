#pragma once
// The tags database: every tag of the game, in groups. Its constants tables are GNTags (each
// tag as "Group/Tag") and GNTagsGroups (each group by its bare name).

#include "Gannet/Core/GNDatabase.h"
#include "Gannet/Core/GNType.h"
#include "Gannet/Tags/GNTagsGroupContainer.h"

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

class GNTagsDatabase : public GNDatabase {
    GN_TYPE(GNTagsDatabase, GNDatabase)
public:
    GNTagsDatabase() = default;
    explicit GNTagsDatabase(std::vector<GNTagsGroupContainer> groups)
        : _groups(std::move(groups)) {}

    std::string Title() const override { return "Tags"; }
    void Generate(std::vector<GNGenerationData>& generationData) const override;

    const std::vector<GNTagsGroupContainer>& Groups() const { return _groups; }
    /// Whether a group holds a tag of this id, named "Group/Tag" as the tags service names it.
    bool Holds(const GNType& tag) const;

protected:
    void DescribeFields(GNFieldSet& fields) override;

private:
    std::vector<GNTagsGroupContainer> _groups;
};

}  // namespace Gannet
