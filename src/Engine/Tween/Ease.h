#pragma once
// The shapes a tween's progress can follow, by the names animators know them (Robert Penner's
// eases): Linear, then In, Out and InOut forms of Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
// Back (overshoots), Elastic (springs past the ends) and Bounce. Scene files name them as
// strings: "easeType": "OutQuad".

#include "Engine/Scene/FieldCodec.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// What a tween uses when none is set: a gentle slow-down at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress at `t` in [0, 1]: exactly 0 at 0 and below, exactly 1 at 1 and above
/// (Back and Elastic leave [0, 1] in between).
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);
/// The ease of a name ("InOutSine"), or nothing for a name that is none.
std::optional<Ease> EaseFromName(std::string_view name);

/// An ease by its name: "easeType": "OutBack".
template <>
struct FieldCodec<Ease> : PlainFieldCodec {
    static void Read(Ease& value, const nlohmann::json& json, ReferenceResolver& refs);
};

}  // namespace engine
