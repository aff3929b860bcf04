#include "Client/Root/AppLoaderView.h"

#include "Engine/App/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNDebug.h"

#include <stdexcept>

namespace Client {

void AppLoaderView::Init() {
    GNView::Init();
    Gannet::GNDebug::Log("Context Root Init");
    if (_uiSceneAssetReference.empty()) {
        throw std::logic_error("app loader '" + gameObject().name() +
                               "': no interface scene is set in _uiSceneAssetReference");
    }
    // Additive, and put into the world as soon as it is built (a load's default); the engine's
    // loads have no priority to set, each advances a stage every frame.
    engine::Runtime::Of(graph()).scenes.LoadSceneAsync(_uiSceneAssetReference.key);
}

}  // namespace Client
