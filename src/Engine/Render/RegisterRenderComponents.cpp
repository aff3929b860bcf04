/*
 * Pairs five component types with the string names they go by in the scene-file registry; the
 * strings stand apart from the C++ type names, so renaming a class does not change them.
 */
#include "Engine/Render/RegisterRenderComponents.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DirectionalLight.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<DirectionalLight>("DirectionalLight");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TextRenderer>("TextRenderer");
}

}  // namespace engine
