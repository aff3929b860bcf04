#pragma once
// Keeps the terminal quiet while a test runs and collects the engine log's error and warning
// lines, exactly as written.

#include "Engine/Core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class LogCapture {
public:
    LogCapture() : terminalWasOn_(engine::IsTerminalLogEnabled()) {
        engine::SetTerminalLogEnabled(false);
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(text);
            } else if (level == engine::LogLevel::Warning) {
                warnings.emplace_back(text);
            }
        });
    }
    ~LogCapture() {
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(terminalWasOn_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    bool terminalWasOn_;
    int listener_ = 0;
};

}  // namespace test_support
