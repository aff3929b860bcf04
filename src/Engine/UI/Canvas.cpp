/*
 * Keeps a canvas's scale factor and its rectangle in canvas units, and works out which canvas is
 * the root of a hierarchy. An enabled canvas registers with its graph's UI system; Refresh then
 * turns a screen size into scale and rectangle. Queries for scale, rectangle and matrix go through
 * rootCanvas(), so a nested canvas answers with its root's values and falls back to its own when
 * there is no root.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiParts.h"
#include "Engine/UI/UiSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <stdexcept>

namespace engine::ui {

void Canvas::DescribeFields(FieldList<Canvas>& fields) {
    fields.Field("sortingOrder", &Canvas::sortingOrder).Field("scaleFactor", &Canvas::scaleFactor_);
}

void Canvas::Awake() {
    RectTransform::Require(gameObject());
    // Refresh divides by the factor, so a bad authored one is replaced here, before it can spoil
    // the rectangle.
    if (!std::isfinite(scaleFactor_) || scaleFactor_ <= 0.0f) {
        LogError("Canvas on '{}': scaleFactor must be above 0, not {}; using 1",
                 gameObject().name(), scaleFactor_);
        scaleFactor_ = 1.0f;
    }
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(graph())) {
        ui->AddCanvas(*this);
        return;
    }
    LogWarning(
        "Canvas on '{}': its scene graph has no UI system, so it is neither drawn nor "
        "takes input",
        gameObject().name());
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(graph())) {
        ui->RemoveCanvas(*this);
    }
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!std::isfinite(factor) || factor <= 0.0f) {
        throw std::invalid_argument("Canvas::SetScaleFactor: the factor must be above 0");
    }
    scaleFactor_ = factor;
    // Recomputes from the last screen size. An enabled CanvasScaler overwrites the new factor
    // right here, and the rectangles below are updated only if the canvas's own changed.
    if (Refresh(screenSize_)) {
        if (RectTransform* rect = RectTransformOf(gameObject())) {
            rect->ForceUpdateRectTransforms();
        }
    }
}

// False for a disabled canvas too, as RootOn skips those.
bool Canvas::isRootCanvas() const {
    return RootOn(gameObject()) == this;
}

Canvas* Canvas::rootCanvas() const {
    if (const RectTransform* rect = RectTransformOf(gameObject())) {
        return rect->rootCanvas();
    }
    return RootOn(gameObject());
}

const Rect& Canvas::rectangle() const {
    const Canvas* root = rootCanvas();
    return root ? root->rect_ : rect_;
}

// A pure scale: at factor 2, (100, 50) maps to (200, 100), while z is kept.
glm::mat4 Canvas::canvasToScreenMatrix() const {
    const float factor = scaleFactor();
    return glm::scale(glm::mat4(1.0f), glm::vec3(factor, factor, 1.0f));
}

Canvas* Canvas::RootOn(const GameObject& object) {
    Canvas* canvas = FindPart<Canvas, kCanvasPart>(object);
    if (!canvas || !canvas->enabled()) {
        return nullptr;
    }
    const Transform* parent = object.transform().parent();
    if (parent && RectTransformOf(parent->gameObject())) {
        return nullptr;
    }
    return canvas;
}

void Canvas::ForceUpdateCanvases(const SceneGraph& graph) {
    if (UiSystem* ui = UiSystem::Of(graph)) {
        ui->ForceUpdateCanvases();
    }
}

// The scale must be settled before the division: a 1920 by 1080 screen at factor 2 gives a
// rectangle of 960 by 540.
bool Canvas::Refresh(glm::vec2 screenSize) {
    screenSize_ = screenSize;
    if (const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
        scaler && scaler->enabled()) {
        scaleFactor_ = scaler->ScaleFactorFor(screenSize);
    }
    const Rect rect{0.0f, 0.0f, screenSize.x / scaleFactor_, screenSize.y / scaleFactor_};
    const bool changed = rect != rect_;
    rect_ = rect;
    return changed;
}

}  // namespace engine::ui
