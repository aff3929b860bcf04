#pragma once
// Runs frames back to back with a fixed simulated frame time and no window: for tests, soak
// runs and simulations. A run is repeatable for a given seed and input script.

#include <cstdint>

namespace engine {

class InputScript;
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

    /// Before each frame, the script's events due by the run's clock are queued as input; null
    /// for none. The script must outlive the runs.
    void SetInputScript(InputScript* script) { script_ = script; }

private:
    Runtime& runtime_;
    double frameTime_;
    InputScript* script_ = nullptr;
};

}  // namespace engine
