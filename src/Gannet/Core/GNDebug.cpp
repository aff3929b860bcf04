/*
 * Gates log lines, rays and breaks on one debug flag, and holds the shared ray list. Log calls end
 * in Write, which drops the line or passes it to engine::Log, after WriteComposite has expanded a
 * format that has arguments. Rays wait in the list between DrawRay and AdvanceRays, which ages
 * them once a frame.
 */
#include "Gannet/Core/GNDebug.h"

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Gannet {
namespace {

// Capacity is reserved once and DrawRay stops at kMaxRays, so adding a ray never reallocates the
// list.
std::vector<GNDebugRay>& RayList() {
    static std::vector<GNDebugRay> rays = [] {
        std::vector<GNDebugRay> list;
        list.reserve(GNDebug::kMaxRays);
        return list;
    }();
    return rays;
}

std::string TypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangled name is allocated with malloc, so the smart pointer must release it with free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

GNLogContext::GNLogContext(const engine::Component* component)
    : object_(component ? &component->gameObject() : nullptr) {}

void GNDebug::SetDebug(std::optional<bool> value) {
    if (!value) {
        return;
    }
    // Stored before raising, so a handler that calls IsDebug sees the new flag.
    isDebug_ = *value;
    OnDebugStateSet().Raise(*value);
}

GNDebugNotification<bool>& GNDebug::OnDebugStateSet() {
    static GNDebugNotification<bool> notification;
    return notification;
}

GNDebugNotification<>& GNDebug::OnClear() {
    static GNDebugNotification<> notification;
    return notification;
}

void GNDebug::Write(engine::LogLevel level, GNLogContext context, std::string_view text) {
    if (!isDebug_) {
        return;
    }
    if (!context.object()) {
        engine::Log(level, text);
        return;
    }
    fmt::basic_memory_buffer<char, 256> line;
    fmt::format_to(std::back_inserter(line), "{} (context: {})", text, context.object()->name());
    engine::Log(level, std::string_view(line.data(), line.size()));
}

void GNDebug::WriteComposite(engine::LogLevel level, GNLogContext context, std::string_view format,
                             std::span<const GNFormatArg> args) {
    // Kept between lines, so that a line logged every few frames allocates nothing. A log sink
    // runs no game code, so no line is formatted while this one is written.
    thread_local std::string text;
    text.clear();
    GNNumberFormat::AppendComposite(text, format, args);
    Write(level, context, text);
}

void GNDebug::LogException(const std::exception& error, GNLogContext context) {
    // Write tests the flag as well; testing here first skips demangling and building the text for
    // a line that would be dropped.
    if (!isDebug_) {
        return;
    }
    Write(engine::LogLevel::Error, context, TypeName(error) + ": " + error.what());
}

void GNDebug::DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& colour,
                      int frames) {
    // Tested before the flag, so a bad count throws even with debugging off.
    if (frames < 1) {
        throw std::invalid_argument("GNDebug::DrawRay: a ray lasts at least one frame");
    }
    std::vector<GNDebugRay>& rays = RayList();
    if (!isDebug_ || rays.size() >= kMaxRays) {
        return;
    }
    rays.push_back({start, direction, colour, frames});
}

std::span<const GNDebugRay> GNDebug::Rays() {
    return RayList();
}

void GNDebug::AdvanceRays() {
    std::vector<GNDebugRay>& rays = RayList();
    for (GNDebugRay& ray : rays) {
        --ray.framesLeft;
    }
    // A ray added with 2 frames drops to 1 and stays, then to 0 and goes.
    std::erase_if(rays, [](const GNDebugRay& ray) { return ray.framesLeft <= 0; });
}

void GNDebug::ClearRays() {
    RayList().clear();
}

void GNDebug::Break() {
    // With no debugger attached, SIGTRAP would by default end the process.
    if (isDebug_ && IsDebuggerAttached()) {
        std::raise(SIGTRAP);
    }
}

bool GNDebug::IsDebuggerAttached() {
    // If the file cannot be opened, the loop body never runs and the answer is false.
    std::ifstream status("/proc/self/status");
    std::string line;
    constexpr std::string_view kTracer = "TracerPid:";
    while (std::getline(status, line)) {
        if (!line.starts_with(kTracer)) {
            continue;
        }
        const char* begin = line.data() + kTracer.size();
        const char* const end = line.data() + line.size();
        // from_chars skips no whitespace, so the gap after the colon is stepped over here; a
        // TracerPid of 0 means no tracer.
        while (begin != end && (*begin == ' ' || *begin == '\t')) {
            ++begin;
        }
        int tracer = 0;
        std::from_chars(begin, end, tracer);
        return tracer != 0;
    }
    return false;
}

void GNDebug::Clear() {
    OnClear().Raise();
}

}  // namespace Gannet
