/*
 * Runs the table generator on the databases under BEACH_ASSETS_DIR, with a temporary output folder
 * per test name, to check that a repeat run rewrites nothing and that the headers in
 * GN_GENERATED_DIR match fresh output byte for byte.
 */
#include "GNFrameworkTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Gannet::Codegen {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GNFrameworkTables : public ::testing::Test {
protected:
    void SetUp() override {
        output_ = std::filesystem::temp_directory_path() /
                  ("gn_tables_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers from an interrupted run would be found unchanged and lower the count of files
        // written first time.
        std::filesystem::remove_all(output_);
    }
    void TearDown() override { std::filesystem::remove_all(output_); }

    std::filesystem::path output_;
};

TEST_F(GNFrameworkTables, WritesEveryTableOnceAndThenNothing) {
    const GenerationReport first = GenerateFrameworkTables(BEACH_ASSETS_DIR, output_);
    EXPECT_EQ(first.tables, 9);
    EXPECT_EQ(first.written, 9);

    const GenerationReport second = GenerateFrameworkTables(BEACH_ASSETS_DIR, output_);
    EXPECT_EQ(second.tables, 9);
    EXPECT_EQ(second.written, 0);
}

TEST_F(GNFrameworkTables, CommittedTablesMatchTheDatabases) {
    GenerateFrameworkTables(BEACH_ASSETS_DIR, output_);
    for (const auto& entry : std::filesystem::directory_iterator(output_)) {
        const auto committed = std::filesystem::path(GN_GENERATED_DIR) / entry.path().filename();
        // ReadFile returns an empty string for a file it cannot open, so a missing committed
        // header fails here as a difference from the generated text.
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(committed)) << committed;
    }
}

}  // namespace
}  // namespace Gannet::Codegen
