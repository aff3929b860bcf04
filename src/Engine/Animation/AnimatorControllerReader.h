#pragma once
// Reading animator controller files (docs/Animators.md). In short:
//
//     { "parameters": [ { "name": "Speed", "type": "float", "default": 0 },
//                       { "name": "Sit_b", "type": "bool" } ],
//       "defaultState": "Locomotion",
//       "states": [ { "name": "Locomotion", "motion": "locomotion", "length": 0.8,
//                     "blendParameter": "Speed" },
//                   { "name": "Sit", "motion": "sit", "length": 1.6 } ],
//       "transitions": [ { "from": "Locomotion", "to": "Sit",
//                          "conditions": [ { "parameter": "Sit_b", "is": true } ] },
//                        { "from": "Sit", "to": "Locomotion",
//                          "conditions": [ { "parameter": "Sit_b", "is": false } ] } ] }
//
// Every mistake is one AssetError line naming the file, the entry and the field.

#include "Engine/Animation/AnimatorController.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Reads the controller file at `path` as the asset `key`.
std::shared_ptr<const AnimatorController> ReadAnimatorControllerFile(
    const std::filesystem::path& path, std::string key);

/// Reads a parsed controller document; `file` names it in messages.
std::shared_ptr<const AnimatorController> ReadAnimatorController(const nlohmann::json& document,
                                                                 std::string key, std::string file);

}  // namespace engine
