#pragma once
// The one error type of asset loading. Its message is a single line that starts with the file
// and, where they apply, the object path, the component type and the field, so that a bad asset
// can be found and fixed from the log alone:
//
//     assets/scenes/Bad.json: object "Root/Arm", component "Mover", field "speed": expected a
//     number, got a string

#include <stdexcept>

namespace engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
