/*
 * Stateless helpers for geometry, URL text, short number and time texts, and stepped random
 * values. FormatTime and GetRandomFloatWithStep turn floats into whole numbers through
 * TruncateToInt, so values out of range throw instead of being cast. Number and time texts are
 * laid out by GNNumberFormat; the random source is passed in by the caller.
 */
#include "Gannet/Core/GNExtensions.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNNumberFormat.h"

#include <glm/geometric.hpp>

#include <climits>
#include <cmath>
#include <stdexcept>

namespace Gannet {
namespace {

// Plain ASCII ranges, independent of the locale, so bytes of 0x80 and above are not kept.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// `value` truncated towards zero, refused where no int holds it.
int TruncateToInt(double value, const char* what) {
    const double truncated = std::trunc(value);
    // Casting a double outside int's range is undefined, hence the test before the cast; NaN and
    // infinity fail isfinite.
    if (!std::isfinite(truncated) || truncated < INT_MIN || truncated > INT_MAX) {
        throw std::invalid_argument(std::string(what) + ": the value does not fit a whole number");
    }
    return static_cast<int>(truncated);
}

}  // namespace

float DistanceXZ(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

glm::vec3 GetCenterPoint(std::span<const glm::vec3> positions) {
    // An empty list would otherwise divide by zero and return NaN components.
    if (positions.empty()) {
        throw std::invalid_argument("GetCenterPoint: no positions");
    }
    glm::vec3 sum(0.0f);
    for (const glm::vec3& position : positions) {
        sum += position;
    }
    return sum / static_cast<float>(positions.size());
}

glm::vec3 GetCenterPoint(std::span<engine::Transform* const> transforms) {
    if (transforms.empty()) {
        throw std::invalid_argument("GetCenterPoint: no transforms");
    }
    glm::vec3 sum(0.0f);
    for (const engine::Transform* transform : transforms) {
        if (!transform) {
            throw std::invalid_argument("GetCenterPoint: a null transform");
        }
        sum += transform->position();
    }
    return sum / static_cast<float>(transforms.size());
}

void LookAtY(engine::Transform& transform, const glm::vec3& target) {
    const glm::vec3 position = transform.position();
    // The height difference is zeroed so the transform turns without tilting up or down.
    const glm::vec3 flat(target.x - position.x, 0.0f, target.z - position.z);
    transform.SetRotation(engine::LookRotation(flat, engine::kUp));
}

std::string MyEscapeURL(std::string_view url) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size() * 3);
    for (const char c : url) {
        // Made unsigned first: a negative char would shift to a negative index into kHex. The
        // UTF-8 bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            escaped += c;
        } else if (byte == ' ') {
            // Form encoding writes a space as '+', which the URL then needs as %20.
            escaped += "%20";
        } else {
            // A percent sign lands here too, so text already escaped is escaped again: %20 becomes
            // %2520.
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string FormatNumber(int num) {
    // Negative amounts also end here, so they are never shortened.
    if (num <= 9'999) {
        return GNNumberFormat::Format(num, "#,0");
    }
    if (num <= 99'999) {
        return GNNumberFormat::Format(static_cast<float>(num) / 1'000.0f, "0.##k");
    }
    // One decimal fewer than the step below: 45,670 gives 45.67k, 456,700 gives 456.7k.
    if (num <= 999'999) {
        return GNNumberFormat::Format(static_cast<float>(num) / 1'000.0f, "0.#k");
    }
    if (num <= 99'999'999) {
        return GNNumberFormat::Format(static_cast<float>(num) / 1'000'000.0f, "0.##M");
    }
    return GNNumberFormat::Format(static_cast<float>(num) / 1'000'000.0f, "0.#M");
}

std::string FormatTime(float time, bool hourInclude) {
    const int t = TruncateToInt(time, "FormatTime");
    if (hourInclude) {
        // For t = 3725: 1 hour, 62 - 60 = 2 minutes, 125 - 120 = 5 seconds.
        const int hours = t / 3600;
        const int minutes = t / 60 - hours * 60;
        const int seconds = t % 3600 - minutes * 60;
        return GNNumberFormat::Composite("{0:00}h {1:00}m {2:00}s", hours, minutes, seconds);
    }
    if (t < 60) {
        const int seconds = t % 60;
        return GNNumberFormat::Composite(seconds <= 10 ? "{0:0}s" : "{0:00}s", seconds);
    }
    return GNNumberFormat::Composite("{0:00}m {1:00}s", t / 60, t % 60);
}

float GetRandomFloatWithStep(float min, float max, float step, engine::Random& random) {
    if (step == 0.0f || !std::isfinite(step)) {
        throw std::invalid_argument("GetRandomFloatWithStep: the step must be finite and not 0");
    }
    // With min 0, max 1 and step 0.25 the bounds are 0 and 4, so k is 0 to 3 and the result at
    // most 0.75.
    const int low = TruncateToInt(min / step, "GetRandomFloatWithStep");
    const int high = TruncateToInt(max / step, "GetRandomFloatWithStep");
    return static_cast<float>(random.Range(low, high)) * step;
}

}  // namespace Gannet
