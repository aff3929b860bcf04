#pragma once
// Registers the UI components with the scene-file registry.

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine::ui
