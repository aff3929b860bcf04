#include "Client/Root/LevelLoader.h"

#include "Engine/App/Runtime.h"
#include "Engine/Assets/SceneLoadOperation.h"
#include "Engine/Scene/AuthoringRules.h"

namespace Client {

void LevelLoader::CheckAuthoring() const {
    if (level.empty()) {
        throw engine::AuthoringError("level", "must be set");
    }
}

void LevelLoader::Awake() {
    engine::Runtime& runtime = engine::Runtime::Of(graph());
    // What the level makes from its first frame on belongs to the level, not to this scene.
    runtime.scenes.LoadSceneAsync(level.key).onCompleted =
        [&runtime](engine::SceneLoadOperation& done) {
            if (done.scene()) {
                runtime.graph.SetActiveScene(*done.scene());
            }
        };
}

}  // namespace Client
