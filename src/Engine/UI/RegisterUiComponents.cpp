/*
 * Binds each concrete UI component type to the name the scene-file registry knows it by. The names
 * are plain strings, separate from the C++ class names, so renaming a class does not change them.
 * A new UI component needs its own line here; shared bases such as Selectable have none.
 */
#include "Engine/UI/RegisterUiComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace engine::ui {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
}

}  // namespace engine::ui
