// The animation curve's field codec: its keys are plain records, read as any list of records is,
// then checked by the curve itself.

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Scene/FieldCodec.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

void FieldCodec<AnimationCurve>::Read(AnimationCurve& value, const nlohmann::json& json,
                                      ReferenceResolver& refs) {
    std::vector<Keyframe> keys;
    FieldCodec<std::vector<Keyframe>>::Read(keys, json, refs);
    try {
        value = AnimationCurve(std::move(keys));
    } catch (const std::invalid_argument& error) {
        throw FieldError(error.what());
    }
}

}  // namespace engine
