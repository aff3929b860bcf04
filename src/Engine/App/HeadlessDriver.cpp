#include "Engine/App/HeadlessDriver.h"

#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputScript.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

// The process's CPU time since it was started: the dynamic loader's work included, which no
// clock started in main sees.
double ProcessMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

HeadlessDriver::HeadlessDriver(Runtime& runtime, double frameTime)
    : runtime_(runtime), frameTime_(frameTime) {
    // Effects are mixed as in a window, into SDL's dummy output: nothing is heard.
    runtime_.audio.Open(AudioOutput::Dummy);
}

HeadlessSummary HeadlessDriver::Run(std::int64_t frames) {
    const auto start = std::chrono::steady_clock::now();
    const double startTime = runtime_.time.unscaledTime();
    HeadlessSummary summary;
    while (summary.frames < frames && !runtime_.quitRequested()) {
        if (script_) {
            script_->PushDue(runtime_.time.unscaledTime(), runtime_.screen, runtime_.input,
                             runtime_.buttons);
        }
        runtime_.loop.RunFrame(frameTime_);
        if (++summary.frames == 1) {
            LogDebug("first frame done: {:.1f} ms of CPU since the process started",
                     ProcessMilliseconds());
        }
    }
    summary.simulatedSeconds = runtime_.time.unscaledTime() - startTime;
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    summary.objectsAlive = runtime_.graph.objectCount();
    return summary;
}

}  // namespace engine
