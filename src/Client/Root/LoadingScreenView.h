#pragma once
// The loading scene's script. When it is created it starts the boot: the remote configuration
// (when the service can be reached), then the game scene `contextScene` loaded next to it while
// `loadingSlider` follows the load, then the loading scene unloaded. A game scene that cannot be
// loaded ends the run with exit code 1 (its error has been logged).

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldCodec.h"
#include "Engine/UI/Slider.h"

#include <string>

namespace engine {
class Runtime;
class SceneLoadOperation;
}  // namespace engine

namespace Client {

class LoadingScreenView : public engine::Component {
public:
    static void DescribeFields(engine::FieldList<LoadingScreenView>& fields) {
        fields.Field("contextScene", &LoadingScreenView::contextScene)
            .Field("loadingSlider", &LoadingScreenView::loadingSlider)
            .Field("devKeyRemoteConfig", &LoadingScreenView::devKeyRemoteConfig)
            .Field("productionKeyRemoteConfig", &LoadingScreenView::productionKeyRemoteConfig);
    }

    /// The game scene, with the context root.
    engine::AssetKey contextScene;
    /// The progress bar, 0 to 1. Must be set.
    engine::ui::Slider* loadingSlider = nullptr;
    /// The remote configuration's environment ids of debug and release runs; both empty: no
    /// online services at all.
    std::string devKeyRemoteConfig;
    std::string productionKeyRemoteConfig;
    /// The game scene's load while it runs.
    engine::SceneLoadOperation* operation = nullptr;

    void CheckAuthoring() const override;

    /// The lines logged by the origin of the configuration in force, in a debug run.
    static const char* OriginLine(int origin);

protected:
    void Awake() override;

private:
    static engine::Routine Boot(LoadingScreenView* view);
    static engine::Routine StartRemoteConfig(engine::Runtime* runtime, std::string devKey,
                                             std::string productionKey);
};

}  // namespace Client
