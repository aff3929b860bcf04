/*
 * Builds a small tags database in memory and checks the two tables it hands to code generation,
 * one for the tags of all groups and one for the groups themselves.
 */
#include "Gannet/Tags/GNTagsDatabase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Gannet {
namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

TEST(GNTagsDatabase, GeneratesTheTagAndGroupTablesInDatabaseOrder) {
    const GNTagsDatabase database({
        GNTagsGroupContainer("Items", "g1", {{"Cash", "t1"}, {"Bar Food", "t2"}}),
        GNTagsGroupContainer("", "g2", {{"Hill", "t3"}}),
    });
    std::vector<GNGenerationData> tables;
    database.GetGenerationData(tables);

    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].FileName, "GNTags");
    EXPECT_EQ(tables[0].GNType, "GNTag");
    EXPECT_EQ(tables[0].Usings, std::vector<std::string>{"#include \"Gannet/Tags/GNTag.h\""});
    // Pairs are id first, then full name, the reverse of the containers' order above. The full
    // name is the group's name, a slash and the tag's name: "Items" and "Cash" give "Items/Cash".
    // The slash stays even when the group has no name.
    EXPECT_EQ(tables[0].Properties,
              (Properties{{"t1", "Items/Cash"}, {"t2", "Items/Bar Food"}, {"t3", "/Hill"}}));
    EXPECT_EQ(tables[1].FileName, "GNTagsGroups");
    EXPECT_EQ(tables[1].GNType, "GNTagsGroup");
    EXPECT_EQ(tables[1].Properties, (Properties{{"g1", "Items"}, {"g2", ""}}));
    EXPECT_EQ(database.Title(), "Tags");
}

}  // namespace
}  // namespace Gannet
