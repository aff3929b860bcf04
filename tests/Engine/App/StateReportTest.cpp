/*
 * Builds a JSON document from named sections whose callbacks run when the document is taken. Set
 * adds a section or replaces the one of that name, and Remove drops it. Write puts the same
 * document into a file and throws if it cannot.
 */
#include "Engine/App/StateReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

TEST(StateReportTest, SectionsAreReadWhenTakenAndABrokenOneKeepsTheOthers) {
    StateReport report;
    int cash = 5;
    report.Set("wallet", [&] { return nlohmann::json{{"cash", cash}}; });
    // The return type is spelled out because a body that only throws would be deduced as void.
    report.Set("beach", []() -> nlohmann::json { throw std::runtime_error("no beach"); });
    report.Set("player", [] { return nlohmann::json{{"x", 1}}; });
    // Changed after Set: the expected 25 instead of 5 proves that the callback runs inside Take.
    cash = 25;
    EXPECT_EQ(report.Take(), nlohmann::json::parse(R"({"wallet": {"cash": 25},
        "beach": {"error": "no beach"}, "player": {"x": 1}})"));

    report.Set("player", [] { return nlohmann::json{{"x", 2}}; });
    report.Remove("beach");
    EXPECT_EQ(report.Take(), nlohmann::json::parse(R"({"wallet": {"cash": 25},
        "player": {"x": 2}})"));
}

TEST(StateReportTest, WritesTheDocumentOrSaysWhyNot) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "beach-state-report-test.json";
    StateReport report;
    report.Set("wallet", [] { return nlohmann::json{{"cash", 3}}; });
    report.Write(path);
    std::ifstream file(path);
    EXPECT_EQ(nlohmann::json::parse(file), report.Take());
    std::filesystem::remove(path);

    EXPECT_THROW(report.Write("/nonexistent-dir/state.json"), std::runtime_error);
}

}  // namespace
}  // namespace engine
