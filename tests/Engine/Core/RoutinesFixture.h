#pragma once
// Shared by the routine tests: small routines that record what they do, and a fixture with a
// clock, a scheduler and a quiet log that keeps the errors the routines report.

#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing_routines {

using Lines = std::vector<std::string>;

// Sets a flag when the coroutine frame holding it is destroyed.
struct DestroyFlag {
    bool* destroyed;
    ~DestroyFlag() { *destroyed = true; }
};

// Writes `name` once per frame for `frames` frames.
inline Routine Ticker(Lines* lines, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        lines->push_back(name);
        co_await NextFrame{};
    }
}

inline Routine Forever(bool* destroyed) {
    DestroyFlag flag{destroyed};
    while (true) {
        co_await NextFrame{};
    }
}

inline Routine FailAfterAFrame(std::string message) {
    co_await NextFrame{};
    throw std::runtime_error(message);
}

// A quiet log for the errors routines report, and a frame loop of 1/8 s frames.
class RoutinesTest : public testing::Test, protected test_support::LogCapture {
protected:
    void TearDown() override { routines_.Clear(); }

    void Frame() {
        time_.BeginFrame(0.125);
        while (time_.BeginFixedStep()) {
        }
        routines_.Resume();
    }

    Time time_;
    Routines routines_{time_};
    Lines lines_;
};

}  // namespace engine::testing_routines
