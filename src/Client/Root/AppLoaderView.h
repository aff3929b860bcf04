#pragma once
// The game scene's loader of the interface: when the container injects it, it logs the context
// root's start and loads the HUD scene (`_uiSceneAssetReference`) additively, next to the game
// scene, putting it into the world as soon as it is built. The HUD comes last so that its views
// find every service of the context root bound when they inject themselves.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldCodec.h"
#include "Gannet/Core/GNView.h"

namespace Client {

class AppLoaderView : public Gannet::GNView {
    GN_TYPE(AppLoaderView, Gannet::GNView)
public:
    static void DescribeFields(engine::FieldList<AppLoaderView>& fields) {
        fields.Field("_uiSceneAssetReference", &AppLoaderView::_uiSceneAssetReference);
    }

    /// The asset key of the interface scene (authored; checked against the catalog when the
    /// game scene is read).
    engine::AssetKey _uiSceneAssetReference;

protected:
    /// Logs "Context Root Init", then starts loading the interface scene; a file that cannot be
    /// loaded is reported by the scene loader and the game goes on without a HUD. Throws
    /// std::logic_error, which the engine's error log reports, when no scene is authored.
    void Init() override;
};

}  // namespace Client
