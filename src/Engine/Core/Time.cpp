#include "Engine/Core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Frame times such as 1/60 s do not add up exactly to multiples of the fixed step; a step that
// is short by less than this still runs, so 6 frames of 1/60 s give 5 steps of 0.02 s and not 4.
constexpr double kStepTolerance = 1e-9;

// Shorter fixed steps would queue thousands of steps per frame; shorter caps all but stop time.
constexpr double kShortestInterval = 1e-4;

// Weight of the newest frame in smoothDeltaTime.
constexpr double kSmoothing = 0.2;

void RequireAtLeast(double seconds, double minimum, const char* what) {
    if (!std::isfinite(seconds) || seconds < minimum) {
        throw std::invalid_argument(
            fmt::format("Time: {} must be finite and >= {} s, got {}", what, minimum, seconds));
    }
}

}  // namespace

Time::Time() : startup_(std::chrono::steady_clock::now()) {}

void Time::BeginFrame(double unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt < 0.0) {
        throw std::invalid_argument(
            fmt::format("Time: a frame must last a finite, non-negative time, got {}", unscaledDt));
    }
    ++frameCount_;
    inFixedTimeStep_ = false;
    unscaledDeltaTime_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    frameDeltaTime_ = std::min(unscaledDt, maximumDeltaTime_) * static_cast<double>(timeScale_);
    deltaTime_ = frameDeltaTime_;
    time_ += frameDeltaTime_;
    fixedAccumulator_ += frameDeltaTime_;
    smoothDeltaTime_ = frameCount_ == 1
                           ? frameDeltaTime_
                           : smoothDeltaTime_ + (frameDeltaTime_ - smoothDeltaTime_) * kSmoothing;
}

bool Time::BeginFixedStep() {
    if (fixedAccumulator_ + kStepTolerance < fixedDeltaTime_) {
        inFixedTimeStep_ = false;
        deltaTime_ = frameDeltaTime_;
        return false;
    }
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - fixedDeltaTime_);
    fixedTime_ += fixedDeltaTime_;
    deltaTime_ = fixedDeltaTime_;
    inFixedTimeStep_ = true;
    return true;
}

double Time::realtimeSinceStartup() const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startup_;
    return elapsed.count();
}

void Time::SetFixedDeltaTime(double seconds) {
    RequireAtLeast(seconds, kShortestInterval, "the fixed step");
    fixedDeltaTime_ = seconds;
}

void Time::SetMaximumDeltaTime(double seconds) {
    RequireAtLeast(seconds, kShortestInterval, "the maximum frame time");
    maximumDeltaTime_ = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw std::invalid_argument(
            fmt::format("Time: the time scale must be finite and >= 0, got {}", scale));
    }
    timeScale_ = scale;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond != -1 && framesPerSecond <= 0) {
        throw std::invalid_argument(
            fmt::format("Time: the target frame rate must be -1 or > 0, got {}", framesPerSecond));
    }
    targetFrameRate_ = framesPerSecond;
}

void Time::SetVSyncCount(int count) {
    if (count < 0 || count > 4) {
        throw std::invalid_argument(
            fmt::format("Time: the vertical sync count must be within 0..4, got {}", count));
    }
    vSyncCount_ = count;
}

}  // namespace engine
