#include "Engine/Animation/AnimatorController.h"

namespace engine {

int AnimatorController::FindParameter(int id) const {
    // Controllers have a handful of parameters: a scan beats any index.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
