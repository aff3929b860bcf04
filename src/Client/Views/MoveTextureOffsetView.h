#pragma once
// Scrolls textures of its object's renderer: each frame every listed texture's offset moves by
// its speed, wrapped into (-1, 1). The offset lives on the shared material, so every object drawn
// with that material (the whole sea) scrolls together.

#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Client {

struct MoveTextureData {
    /// The material's texture property ("_MainTex").
    std::string name;
    /// Offset units per second.
    glm::vec2 moveSpeed{0.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("name", &MoveTextureData::name)
            .Field("moveSpeed", &MoveTextureData::moveSpeed);
    }
};

class MoveTextureOffsetView : public Gannet::GNView {
    GN_TYPE(MoveTextureOffsetView, GNView)
public:
    MoveTextureOffsetView() = default;
    /// Copies what is authored; a copy finds its own renderer.
    MoveTextureOffsetView(const MoveTextureOffsetView& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          moveTexturesData(other.moveTexturesData) {}

    std::vector<MoveTextureData> moveTexturesData;

    static void DescribeFields(engine::FieldList<MoveTextureOffsetView>& fields) {
        fields.Field("moveTexturesData", &MoveTextureOffsetView::moveTexturesData);
    }

protected:
    void Update() override;

private:
    // Found on first use, with the entries whose texture the material has; an entry naming
    // another texture is logged once and left out.
    void Resolve();

    engine::MeshRenderer* _renderer = nullptr;
    std::vector<std::size_t> _moving;  // indices into moveTexturesData
    bool _resolved = false;
};

}  // namespace Client
