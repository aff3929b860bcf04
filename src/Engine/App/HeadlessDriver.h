#pragma once
// Runs frames back to back with a fixed simulated frame time and no window: for tests, soak
// runs and simulations. A run is repeatable for a given seed and input.

#include <cstdint>

namespace engine {

class Runtime;

struct HeadlessSummary {
    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    int objectsAlive = 0;
};

class HeadlessDriver {
public:
    explicit HeadlessDriver(Runtime& runtime, double frameTime = 1.0 / 60.0);

    /// Runs `frames` frames, or fewer when the game asks to quit.
    HeadlessSummary Run(std::int64_t frames);

private:
    Runtime& runtime_;
    double frameTime_;
};

}  // namespace engine
