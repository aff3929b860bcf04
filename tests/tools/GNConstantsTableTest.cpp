#include "GNConstantsTable.h"
#include "Gannet/Core/GNDataError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Gannet::Codegen {
namespace {

TEST(GNConstantsTable, ConstantNameWritesSlashesAndSpacesAsUnderscores) {
    EXPECT_EQ(ConstantName("Items/Bar Food"), "Items__Bar_Food");
    EXPECT_EQ(ConstantName("Sea Item/Sea Item 1"), "Sea_Item__Sea_Item_1");
    EXPECT_EQ(ConstantName("PopUps/Upgrade Player/Close"), "PopUps__Upgrade_Player__Close");
    EXPECT_EQ(ConstantName("Levels"), "Levels");
}

TEST(GNConstantsTable, ConstantNameRefusesWhatIsNoCppName) {
    for (const char* name : {"", "1 Level/A", "Items/Bar-Food", "Items/Caf\xc3\xa9"}) {
        EXPECT_THROW(ConstantName(name), GNDataError) << name;
    }
}

TEST(GNConstantsTable, RenderTableWritesOneFunctionPerEntryInOrder) {
    const GNGenerationData table{"GNTags",
                                 {"#include \"Gannet/Tags/GNTag.h\""},
                                 "GNTag",
                                 {{"b2", "Items/Bar Food"}, {"a1", "Items/Cash"}}};
    EXPECT_EQ(RenderTable(table, "assets/databases/Tags.json"),
              R"(#pragma once
// Generated from assets/databases/Tags.json by tools/gn_generate; do not edit.

#include "Gannet/Tags/GNTag.h"

namespace Gannet::Generated {

struct GNTags {
    static const GNTag& Items__Bar_Food() {
        static const GNTag value("b2", "Items/Bar Food");
        return value;
    }
    static const GNTag& Items__Cash() {
        static const GNTag value("a1", "Items/Cash");
        return value;
    }
};

}  // namespace Gannet::Generated
)");
}

TEST(GNConstantsTable, RenderTableOfNoEntriesIsAnEmptyStruct) {
    const GNGenerationData table{
        "GNToggles", {"#include \"Gannet/UI/GNToggle.h\""}, "GNToggle", {}};
    EXPECT_EQ(RenderTable(table, "assets/databases/UI.json"),
              R"(#pragma once
// Generated from assets/databases/UI.json by tools/gn_generate; do not edit.

#include "Gannet/UI/GNToggle.h"

namespace Gannet::Generated {

struct GNToggles {};

}  // namespace Gannet::Generated
)");
}

TEST(GNConstantsTable, RenderTableRefusesEntriesThatCannotBeConstants) {
    // Two names that make one constant, a blank id, a group without a name, a table name
    // with a space.
    const GNGenerationData cases[] = {
        {"GNTags", {}, "GNTag", {{"a", "Items/Cash"}, {"b", "Items/Cash"}}},
        {"GNTags", {}, "GNTag", {{"a", "Items/Bar Food"}, {"b", "Items/Bar_Food"}}},
        {"GNTags", {}, "GNTag", {{" ", "Items/Cash"}}},
        {"GNTagsGroups", {}, "GNTagsGroup", {{"a", ""}}},
        {"GN Tags", {}, "GNTag", {}},
    };
    for (const GNGenerationData& table : cases) {
        EXPECT_THROW(RenderTable(table, "Tags.json"), GNDataError) << table.FileName;
    }
}

class GNConstantsTableFile : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ =
            std::filesystem::temp_directory_path() /
            ("gn_constants_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
        path_ = directory_ / "GNTags.h";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string Read() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path directory_;
    std::filesystem::path path_;
};

TEST_F(GNConstantsTableFile, WriteIfChangedLeavesAnUnchangedFileUntouched) {
    EXPECT_TRUE(WriteIfChanged(path_, "first"));
    const auto old = std::filesystem::last_write_time(path_) - std::chrono::hours(1);
    std::filesystem::last_write_time(path_, old);

    EXPECT_FALSE(WriteIfChanged(path_, "first"));
    EXPECT_EQ(std::filesystem::last_write_time(path_), old);

    EXPECT_TRUE(WriteIfChanged(path_, "second"));
    EXPECT_EQ(Read(), "second");
    EXPECT_NE(std::filesystem::last_write_time(path_), old);
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
}  // namespace Gannet::Codegen
