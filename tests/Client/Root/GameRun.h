#pragma once
// The game scene on a save file of its own, for tests of what one run leaves to the next: a
// GameRun is one run of the game (its first frame run), and GameRunTest gives each test an
// empty folder for the save, removed afterwards, with the terminal log kept quiet.

#include "Client/RegisterGameComponents.h"
#include "Engine/App/Console.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/KeyValueStoreFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace Client {

class GameRun {
public:
    explicit GameRun(const std::filesystem::path& save) : runtime({BEACH_ASSETS_DIR, 1}) {
        engine::KeyValueStoreOpenReport report;
        runtime.SetStore(engine::OpenKeyValueStore(save, {}, report));
        RegisterGame(runtime);
        runtime.graph.SetActiveScene(runtime.scenes.LoadScene("scenes/Main"));
        runtime.loop.RunFrame(1.0 / 60.0);
    }
    engine::Runtime runtime;
};

/// A console line and a piece of the reason it must be refused with.
struct Refusal {
    const char* line;
    const char* reason;
};

/// Each line is refused, with its reason in the text.
inline void ExpectRefused(engine::Console& console, std::initializer_list<Refusal> refusals) {
    for (const Refusal& refusal : refusals) {
        const engine::ConsoleResult result = console.Execute(refusal.line);
        EXPECT_FALSE(result.ok) << refusal.line;
        EXPECT_NE(result.text.find(refusal.reason), std::string::npos)
            << refusal.line << ": " << result.text;
    }
}

class GameRunTest : public ::testing::Test {
protected:
    GameRunTest() {
        engine::SetTerminalLogEnabled(false);
        std::filesystem::remove_all(folder);
    }
    ~GameRunTest() override {
        std::filesystem::remove_all(folder);
        engine::SetTerminalLogEnabled(true);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("beach-developer-commands-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path save = folder / "save.db";
};

}  // namespace Client
