#include "Engine/App/HeadlessDriver.h"

#include "Engine/App/Runtime.h"
#include "Engine/Input/InputScript.h"

#include <chrono>

namespace engine {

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
            script_->PushDue(runtime_.time.unscaledTime(), runtime_.screen, runtime_.input);
        }
        runtime_.loop.RunFrame(frameTime_);
        ++summary.frames;
    }
    summary.simulatedSeconds = runtime_.time.unscaledTime() - startTime;
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    summary.objectsAlive = runtime_.graph.objectCount();
    return summary;
}

}  // namespace engine
