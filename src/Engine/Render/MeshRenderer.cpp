/*
 * Ties a mesh renderer to its shared material, its world bounds and the list of enabled renderers.
 * The described fields supply just a material key; Awake turns it into the material itself through
 * SetMaterial. OnEnable and OnDisable keep the list in step.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Assets/AssetError.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/EnabledComponents.h"
#include "Engine/Render/MaterialStore.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

namespace engine {

MeshRenderer::~MeshRenderer() {
    // Covers a renderer destroyed without OnDisable having run.
    EnabledComponents<MeshRenderer>::Remove(*this);
}

void MeshRenderer::DescribeFields(FieldList<MeshRenderer>& fields) {
    fields.Field("shape", &MeshRenderer::shape)
        .Field("color", &MeshRenderer::color)
        .Field("material", &MeshRenderer::materialKey_)
        .Field("castShadows", &MeshRenderer::castShadows);
}

Bounds MeshRenderer::bounds() const {
    return PrimitiveLocalBounds(shape).Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::SetMaterial(std::string_view key) {
    if (key.empty()) {
        material_.reset();
    } else {
        material_ = MaterialStore::Of(graph()).Get(key);
    }
    // Set last: when Get throws, key and material both keep their old values. The temporary string
    // also lets key view materialKey_.key itself, as it does when Awake calls.
    materialKey_.key = std::string(key);
}

void MeshRenderer::Awake() {
    if (materialKey_.empty()) {
        return;
    }
    // An authored material that cannot be had leaves the renderer in its plain colour (and a
    // broken one ends the run).
    try {
        SetMaterial(materialKey_.key);
    } catch (const AssetError& error) {
        LogError("mesh renderer on '{}': {}", gameObject().name(), error.what());
    } catch (const std::logic_error& error) {
        LogWarning("mesh renderer on '{}': no material ({})", gameObject().name(), error.what());
    }
}

void MeshRenderer::OnEnable() {
    EnabledComponents<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    EnabledComponents<MeshRenderer>::Remove(*this);
}

}  // namespace engine
