#pragma once
// The frame clock. The frame loop drives one instance: BeginFrame at the top of every frame,
// then `while (time.BeginFixedStep()) { ... }` for the fixed physics steps; everything else
// reads it. Clocks are kept in double so that long sessions do not drift; the per-frame deltas
// are floats, the type the game's maths uses.

#include <chrono>
#include <cstdint>

namespace engine {

class Time {
public:
    Time();

    // Driving (the frame loop only).

    /// Starts a frame that lasted `unscaledDt` seconds of real time: counts it, caps it at
    /// maximumDeltaTime, applies the time scale, advances the clocks and fills the fixed-step
    /// accumulator. Throws std::invalid_argument for a negative or non-finite delta.
    void BeginFrame(double unscaledDt);
    /// While the accumulator holds a fixed step: consumes one, advances fixedTime, makes
    /// deltaTime the fixed step and returns true. When none is left: restores the frame's
    /// deltaTime, leaves the fixed step and returns false.
    bool BeginFixedStep();

    // Reading.

    /// Scaled, capped frame time; inside a fixed step, the fixed step.
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    /// The frame's real duration, neither capped nor scaled.
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    /// An exponentially smoothed deltaTime of the frames (not of the fixed steps).
    float smoothDeltaTime() const { return static_cast<float>(smoothDeltaTime_); }
    /// Scaled seconds since the first frame; inside a fixed step, fixedTime.
    double time() const { return inFixedTimeStep_ ? fixedTime_ : time_; }
    /// Real seconds since the first frame (sum of the unscaled deltas).
    double unscaledTime() const { return unscaledTime_; }
    /// Scaled time at the last fixed step; never ahead of the frame's time.
    double fixedTime() const { return fixedTime_; }
    /// Wall-clock seconds since this clock was made, read now.
    double realtimeSinceStartup() const;
    /// Frames begun so far; 0 before the first BeginFrame.
    int64_t frameCount() const { return frameCount_; }
    bool inFixedTimeStep() const { return inFixedTimeStep_; }

    // Settings.

    float fixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
    /// The fixed step in scaled seconds (0.02 by default). Throws std::invalid_argument unless
    /// it is finite and at least 0.0001 s.
    void SetFixedDeltaTime(double seconds);
    float maximumDeltaTime() const { return static_cast<float>(maximumDeltaTime_); }
    /// The cap on a frame's delta (1/3 s by default), which bounds the fixed steps a slow frame
    /// can queue. Throws std::invalid_argument unless it is finite and at least 0.0001 s.
    void SetMaximumDeltaTime(double seconds);
    float timeScale() const { return timeScale_; }
    /// 1 is real time, 0 pauses scaled time and the fixed steps. Throws std::invalid_argument
    /// unless it is finite and >= 0. Takes effect at the next BeginFrame.
    void SetTimeScale(float scale);

    // Frame pacing, which the windowed driver honours; the headless driver ignores both.

    /// Frames per second to aim for; -1 (the default) means as fast as vertical sync allows.
    int targetFrameRate() const { return targetFrameRate_; }
    /// Throws std::invalid_argument unless `framesPerSecond` is -1 or > 0.
    void SetTargetFrameRate(int framesPerSecond);
    /// Screen refreshes per frame: 0 turns vertical sync off (1 by default).
    int vSyncCount() const { return vSyncCount_; }
    /// Throws std::invalid_argument unless `count` is within 0..4.
    void SetVSyncCount(int count);

private:
    std::chrono::steady_clock::time_point startup_;
    double deltaTime_ = 0.0;
    double frameDeltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double smoothDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double maximumDeltaTime_ = 1.0 / 3.0;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
    bool inFixedTimeStep_ = false;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
};

}  // namespace engine
