#pragma once

namespace engine {

class ComponentRegistry;

/// Registers the rendering components (cameras, lights, mesh, sprite and text renderers) with
/// the scene-file registry.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
