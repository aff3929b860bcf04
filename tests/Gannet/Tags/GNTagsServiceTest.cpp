/*
 * Checks how the tags service looks up tags by full name or id and finds the group of a tag. Most
 * tests fill a small database by hand and pass it to Init, which has to run before any lookup. The
 * last one loads the game's own database, lets a container inject it into the service and compares
 * the results with the generated constants, so it also shows when the two have drifted apart.
 */
#include "Engine/Assets/AssetCatalog.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNDatabaseLoader.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Generated/GNTagsGroups.h"
#include "Gannet/Tags/GNTagsService.h"

#include <gtest/gtest.h>

#include <memory>

namespace Gannet {
namespace {

// Builds a group from plain pairs of tag name and tag id. The arguments are taken by value so that
// their strings can be moved into the containers.
GNTagsGroupContainer Group(std::string name, std::string id,
                           std::vector<std::pair<std::string, std::string>> tags) {
    std::vector<GNTagContainer> containers;
    for (auto& [tagName, tagId] : tags) {
        containers.emplace_back(std::move(tagName), std::move(tagId));
    }
    return GNTagsGroupContainer(std::move(name), std::move(id), std::move(containers));
}

class GNTagsServiceTest : public ::testing::Test {
protected:
    // The service is given the address of the member, not of a local, so the database stays valid
    // for the whole test. It is filled before Init sees it.
    void Init(std::vector<GNTagsGroupContainer> groups) {
        database_ = GNTagsDatabase(std::move(groups));
        service_.Init(&database_);
    }

    GNTagsDatabase database_;
    GNTagsService service_;
};

TEST_F(GNTagsServiceTest, FindsTagsByFullNameAndIdInDatabaseOrder) {
    // "trash" is used as an id in both groups, and "Cash" as a tag name in both, to tell lookup by
    // id from lookup by full name.
    Init({Group("Items", "g-items", {{"Cash", "cash"}, {"Trash", "trash"}}),
          Group("Workers", "g-workers", {{"Cash", "worker-cash"}, {"Again", "trash"}})});

    const GNTag* cash = service_.GetGNTagByName("Items/Cash");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->Id(), "cash");
    EXPECT_EQ(service_.GetGNTagByName("Workers/Cash")->Id(), "worker-cash");
    // A tag's bare name is not enough; the group's name and the slash are part of the key.
    EXPECT_EQ(service_.GetGNTagByName("Cash"), nullptr);

    // An id met twice answers with the first in group order.
    EXPECT_EQ(service_.GetGNTagByID("trash")->Name(), "Items/Trash");
    EXPECT_EQ(service_.GetGNTagByID("nothing"), nullptr);
}

TEST_F(GNTagsServiceTest, GroupOfATagIsTheFirstWhoseTagsMatch) {
    Init({Group("Items", "g-items", {{"Cash", "cash"}}), Group("Empty", "g-empty", {}),
          Group("Workers", "g-workers", {{"Cashier", "cashier"}})});

    // Found although the tag carries another name, because tags are matched by id.
    EXPECT_EQ(service_.GetGNTagsGroup(GNTag("cash", "any name"))->Name(), "Items");
    // The group without tags matches every tag, so it shadows the groups after it.
    EXPECT_EQ(service_.GetGNTagsGroup(GNTag("cashier", "Workers/Cashier"))->Name(), "Empty");
}

TEST_F(GNTagsServiceTest, UnknownTagHasNoGroupWithoutAnEmptyGroup) {
    Init({Group("Items", "g-items", {{"Cash", "cash"}})});
    EXPECT_EQ(service_.GetGNTagsGroup(GNTag("nothing", "Nothing")), nullptr);
}

TEST_F(GNTagsServiceTest, AGroupIdMetTwiceKeepsItsPlaceAndTheLaterTags) {
    // Groups one and three share the id "g". The first keeps its position and its name "Items",
    // but its tags are replaced by those of the third, so "cash" is gone and "trash" is found.
    Init({Group("Items", "g", {{"Cash", "cash"}}), Group("Other", "o", {{"Hill", "hill"}}),
          Group("Items again", "g", {{"Trash", "trash"}})});
    EXPECT_EQ(service_.GetGNTagByID("cash"), nullptr);
    // The tag's full name was built from the later group's name, "Items again", even though the
    // group it is found in still answers as "Items".
    EXPECT_EQ(service_.GetGNTagByName("Items again/Trash")->Id(), "trash");
    EXPECT_EQ(service_.GetGNTagsGroup(GNTag("trash", ""))->Name(), "Items");
}

TEST_F(GNTagsServiceTest, WithoutADatabaseFindsNothing) {
    service_.Init(nullptr);
    EXPECT_EQ(service_.GetGNTagByName("Items/Cash"), nullptr);
}

// The service as the root sets it up: the database bound, the service bound under its
// interface, Init run by injection; tags it finds equal the generated constants.
TEST(GNTagsService, InjectedWithTheGameDatabaseAgreesWithTheGeneratedTables) {
    const engine::AssetCatalog catalog(BEACH_ASSETS_DIR);
    // Declared before the container, which is given only a raw pointer to it, so it is destroyed
    // after the container.
    const auto database = GNDatabaseLoader().Load<GNTagsDatabase>(catalog, "databases/Tags");
    GNContainer container;
    container.Bind(database.get());
    container.Bind<IGNTagsService>(std::make_unique<GNTagsService>());
    container.Inject();
    const auto* service = container.Resolve<IGNTagsService>();
    ASSERT_NE(service, nullptr);

    const GNTag* cash = service->GetGNTagByName("Items/Cash");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(*cash, Generated::GNTags::Items__Cash());
    // Compared separately because the equality above does not look at names; a tag renamed in the
    // database but not in the generated table would fail only here.
    EXPECT_EQ(cash->Name(), Generated::GNTags::Items__Cash().Name());
    EXPECT_EQ(*service->GetGNTagsGroup(Generated::GNTags::Workers__Bar_Cashier()),
              Generated::GNTagsGroups::Workers());
    // Equality is by id alone.
    EXPECT_EQ(GNTag(cash->Id(), "Renamed/Cash"), Generated::GNTags::Items__Cash());
}

}  // namespace
}  // namespace Gannet
