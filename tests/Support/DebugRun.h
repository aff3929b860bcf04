#pragma once
// The settings of a run with --debug, for tests that read the framework's log lines: a Release
// build logs them only in a debug run.

#include "Engine/App/Runtime.h"

#include <filesystem>
#include <utility>

namespace test_support {

inline engine::RuntimeSettings DebugRunSettings(std::filesystem::path assetsRoot) {
    engine::RuntimeSettings settings{std::move(assetsRoot), 1};
    settings.debugRequested = true;
    return settings;
}

}  // namespace test_support
