#pragma once
// Draws one of the primitive shapes at its object's transform, in a flat colour or with a
// material (the two multiply), and casts a blob shadow on the ground unless told not to. Its
// world bounds are kept for the game, which measures items by them.

#include "Engine/Render/Bounds.h"
#include "Engine/Render/EnabledComponents.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string_view>

namespace engine {

class MeshRenderer : public Component, public EnabledSlot {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
    ~MeshRenderer() override;

    PrimitiveShape shape = PrimitiveShape::Box;
    /// Straight alpha; below 1 the mesh is drawn with the transparent things, after the
    /// opaque ones.
    glm::vec4 color{1.0f};
    bool castShadows = true;

    static void DescribeFields(FieldList<MeshRenderer>& fields);

    /// The axis-aligned box around the shape under the object's transform now.
    Bounds bounds() const;

    /// The material shared with every renderer of the graph naming the same key; null for none.
    Material* sharedMaterial() const { return material_.get(); }
    /// The key of the material asked for; empty for none.
    const AssetKey& materialKey() const { return materialKey_; }
    /// Takes the material of `key` (empty: none) from the graph's MaterialStore. Throws
    /// AssetError for a key the catalog lacks or a bad material file, after the store's
    /// onAssetError, and std::logic_error in a graph without a store.
    void SetMaterial(std::string_view key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AssetKey materialKey_;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
