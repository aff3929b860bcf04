/*
 * Scrolls material textures by adding speed times frame time to their offsets. The first Update
 * calls Resolve, which finds the renderer and lists the usable entries in _moving; each frame then
 * walks that list. The running offset is read back from the shared material, so none is stored
 * here.
 */
#include "Client/Views/MoveTextureOffsetView.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNDebug.h"

#include <cmath>

namespace Client {

void MoveTextureOffsetView::Resolve() {
    // Set before the search, so a failed one is not repeated with its warning every frame.
    _resolved = true;
    _renderer = gameObject().GetComponent<engine::MeshRenderer>();
    const engine::Material* material = _renderer ? _renderer->sharedMaterial() : nullptr;
    if (!material) {
        Gannet::GNDebug::LogWarning(this, "MoveTextureOffsetView: no material to scroll");
        return;
    }
    _moving.clear();
    for (std::size_t i = 0; i < moveTexturesData.size(); ++i) {
        const MoveTextureData& data = moveTexturesData[i];
        if (material->HasTexture(data.name)) {
            // Indices stay valid only while moveTexturesData is neither shortened nor reordered.
            _moving.push_back(i);
        } else {
            Gannet::GNDebug::LogWarning(
                this, "MoveTextureOffsetView: the material has no texture {0}", data.name);
        }
    }
}

void MoveTextureOffsetView::Update() {
    if (!_resolved) {
        Resolve();
    }
    engine::Material* material = _renderer ? _renderer->sharedMaterial() : nullptr;
    if (!material) {
        return;
    }
    const float dt = time().deltaTime();
    for (const std::size_t index : _moving) {
        const MoveTextureData& data = moveTexturesData[index];
        const glm::vec2 offset = material->GetTextureOffset(data.name) + data.moveSpeed * dt;
        // fmod keeps the sign: 1.25 becomes 0.25 and -1.25 becomes -0.25.
        material->SetTextureOffset(data.name,
                                   {std::fmod(offset.x, 1.0f), std::fmod(offset.y, 1.0f)});
    }
}

}  // namespace Client
