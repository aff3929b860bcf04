/*
 * Shows an arrow along a border rectangle for a target outside the camera's view. PostInit takes
 * the filters and pools from the default world, and until it has run Update does nothing. Each
 * frame Update projects the target's position into the viewport, then either hides the arrow or
 * passes the clamped coordinates to PointAt, which places and turns it.
 */
#include "Client/Views/NotificationArrowView.h"

#include "Client/Features/ScreenNotificationArrowModule/Components/ScreenNotificationArrowTarget.h"
#include "Engine/Ecs/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"

#include <glm/common.hpp>

#include <stdexcept>

namespace Client {

void NotificationArrowView::DescribeFields(engine::FieldList<NotificationArrowView>& fields) {
    fields.Field("borderRectTransform", &NotificationArrowView::borderRectTransform)
        .Field("arrowTransform", &NotificationArrowView::arrowTransform)
        .Field("iconTransform", &NotificationArrowView::iconTransform);
}

// iconTransform is not required here, which is why PointAt tests it before use.
void NotificationArrowView::CheckAuthoring() const {
    engine::RequireSet("borderRectTransform", borderRectTransform);
    engine::RequireSet("arrowTransform", arrowTransform);
}

void NotificationArrowView::PostInit() {
    GNView::PostInit();
    if (!_worldsService) {
        throw std::logic_error("NotificationArrowView: no worlds service is bound");
    }
    _world = &_worldsService->Default();
    _screenNotificationArrowTargetFilter =
        &_world->Filter<ScreenNotificationArrowTarget>().Inc<Gannet::TransformRef>().End();
    _cameraComponentFilter = &_world->Filter<CameraRef>().End();
    _transformPool = &_world->GetPool<Gannet::TransformRef>();
    _cameraRefPool = &_world->GetPool<CameraRef>();
    _isInit = true;
}

void NotificationArrowView::Update() {
    if (!_isInit) {
        return;
    }
    // The first camera found is kept; the filter is searched again only while there is none.
    if (!_camera) {
        for (const int camera : *_cameraComponentFilter) {
            _camera = _cameraRefPool->Get(camera).instance;
            break;
        }
    }
    if (!_camera) {
        return;
    }
    bool hasTarget = false;
    // Only the filter's first entity counts: the break stands outside the test, so if that one has
    // no transform there is no target this frame.
    for (const int target : *_screenNotificationArrowTargetFilter) {
        if (const engine::Transform* transform = _transformPool->Get(target).instance) {
            _targetPosition = transform->position();
            hasTarget = true;
        }
        break;
    }
    // Without a target this projects the last known position, so the result means something only
    // together with hasTarget.
    const glm::vec3 viewport = _camera->WorldToViewportPoint(_targetPosition);
    const bool onScreen =
        viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
    if (!hasTarget || onScreen) {
        arrowTransform->gameObject().SetActive(false);
        return;
    }
    // Off screen, at least one coordinate lies outside 0 to 1, and clamping makes it exactly 0 or
    // 1. PointAt's equality tests rely on that: (1.4, 0.3) becomes (1, 0.3), the right edge, and
    // turns the arrow by -90 degrees.
    PointAt(glm::clamp(viewport.x, 0.0f, 1.0f), glm::clamp(viewport.y, 0.0f, 1.0f));
}

void NotificationArrowView::PointAt(float x, float y) {
    arrowTransform->gameObject().SetActive(true);
    const engine::Rect& border = borderRectTransform->rect();
    // The coordinates are fractions of the border's size: (1, 0.3) in a border of 800 by 600 gives
    // (800, 180).
    arrowTransform->SetAnchoredPosition({x * border.width, y * border.height});
    // Up unless turned; a target off a corner gets the vertical direction.
    float degrees = 0.0f;
    if (y == 0.0f) {
        degrees = 180.0f;
    } else if (y == 1.0f) {
        degrees = 0.0f;
    } else if (x == 0.0f) {
        degrees = 90.0f;
    } else if (x == 1.0f) {
        degrees = -90.0f;
    }
    arrowTransform->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    if (iconTransform) {
        // Done after the arrow is turned: an identity world rotation keeps the icon upright even
        // if it hangs under the arrow.
        iconTransform->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace Client
