/*
 * Maps each ease to its name and its tweeny curve through one table, kEases, indexed by the
 * enumerator's value. Evaluate takes the curve from it, EaseName the name, and EaseFromName
 * searches it the other way. The field codec's Read builds on EaseFromName, turning a JSON string
 * into an ease or throwing FieldError with an excerpt of the input.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Core/Excerpt.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <tweeny/easing.h>

#include <cstddef>
#include <iterator>

namespace engine {

namespace {

using Easing = tweeny::easing;

// Taking the curve as a template argument gives each one its own plain function, which the table
// can hold as a pointer. The range 0 to 1 makes the result a progress fraction.
template <const auto& curve>
float RunEasing(float t) {
    return curve.run(t, 0.0f, 1.0f);
}

struct EaseEntry {
    std::string_view name;
    float (*run)(float);
};

// In the enumeration's order.
constexpr EaseEntry kEases[] = {
    {"Linear", RunEasing<Easing::linear>},
    {"InQuad", RunEasing<Easing::quadraticIn>},
    {"OutQuad", RunEasing<Easing::quadraticOut>},
    {"InOutQuad", RunEasing<Easing::quadraticInOut>},
    {"InCubic", RunEasing<Easing::cubicIn>},
    {"OutCubic", RunEasing<Easing::cubicOut>},
    {"InOutCubic", RunEasing<Easing::cubicInOut>},
    {"InQuart", RunEasing<Easing::quarticIn>},
    {"OutQuart", RunEasing<Easing::quarticOut>},
    {"InOutQuart", RunEasing<Easing::quarticInOut>},
    {"InQuint", RunEasing<Easing::quinticIn>},
    {"OutQuint", RunEasing<Easing::quinticOut>},
    {"InOutQuint", RunEasing<Easing::quinticInOut>},
    {"InSine", RunEasing<Easing::sinusoidalIn>},
    {"OutSine", RunEasing<Easing::sinusoidalOut>},
    {"InOutSine", RunEasing<Easing::sinusoidalInOut>},
    {"InExpo", RunEasing<Easing::exponentialIn>},
    {"OutExpo", RunEasing<Easing::exponentialOut>},
    {"InOutExpo", RunEasing<Easing::exponentialInOut>},
    {"InCirc", RunEasing<Easing::circularIn>},
    {"OutCirc", RunEasing<Easing::circularOut>},
    {"InOutCirc", RunEasing<Easing::circularInOut>},
    {"InBack", RunEasing<Easing::backIn>},
    {"OutBack", RunEasing<Easing::backOut>},
    {"InOutBack", RunEasing<Easing::backInOut>},
    {"InElastic", RunEasing<Easing::elasticIn>},
    {"OutElastic", RunEasing<Easing::elasticOut>},
    {"InOutElastic", RunEasing<Easing::elasticInOut>},
    {"InBounce", RunEasing<Easing::bounceIn>},
    {"OutBounce", RunEasing<Easing::bounceOut>},
    {"InOutBounce", RunEasing<Easing::bounceInOut>},
};
// A new ease needs a row at the same position as its enumerator. InOutBounce is 30, so 31 rows are
// required; this catches a missing row but not two swapped ones.
static_assert(std::size(kEases) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
    // The exponential forms miss their ends by 2^-10; a tween must start and land exactly.
    if (!(t > 0.0f)) {
        // NaN lands here as well, since the test above is negated.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // The index is not checked here, unlike in EaseName, so `ease` must be a listed enumerator.
    return kEases[static_cast<std::size_t>(ease)].run(t);
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < std::size(kEases) ? kEases[index].name : std::string_view("?");
}

// Matches exactly, case included: "OutQuad" is found at index 2, "outquad" nowhere.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kEases); ++i) {
        if (kEases[i].name == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

void FieldCodec<Ease>::Read(Ease& value, const nlohmann::json& json, ReferenceResolver&) {
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (const std::optional<Ease> ease = EaseFromName(name)) {
            // Assigned only on success, so a throw leaves the earlier value.
            value = *ease;
            return;
        }
        throw FieldError(fmt::format(
            "unknown ease \"{}\" (Linear, or In, Out or InOut followed by Quad, Cubic, Quart, "
            "Quint, Sine, Expo, Circ, Back, Elastic or Bounce)",
            Excerpt(name)));
    }
    throw FieldError(
        fmt::format("expected an ease name such as \"OutQuad\", got {}", Excerpt(json.dump())));
}

}  // namespace engine
