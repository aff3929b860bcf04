#pragma once
// The HUD's screen-edge arrow. Each frame it looks for the first ScreenNotificationArrowTarget
// (a full stack's marker, say): while the target lies off the screen the arrow sits at the edge
// of the border rectangle nearest to it and points its way; while the target is on the screen,
// or there is none, the arrow is hidden. Only the viewport x and y count: a target behind the
// camera is placed where its projection falls.

#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/IGNWorldsService.h"

#include <glm/vec3.hpp>

namespace engine::ui {
class RectTransform;
}

namespace Client {

class NotificationArrowView : public Gannet::GNView {
    GN_TYPE(NotificationArrowView, GNView)
public:
    NotificationArrowView() = default;
    /// Copies what is authored; a copy finds its own world and camera.
    NotificationArrowView(const NotificationArrowView& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          borderRectTransform(other.borderRectTransform),
          arrowTransform(other.arrowTransform),
          iconTransform(other.iconTransform) {}

    /// The area the arrow moves in; the arrow is anchored at its bottom-left corner.
    engine::ui::RectTransform* borderRectTransform = nullptr;
    /// The arrow, pointing up when not turned; its object is shown and hidden.
    engine::ui::RectTransform* arrowTransform = nullptr;
    /// Optional: a picture inside the arrow that stays upright.
    engine::ui::RectTransform* iconTransform = nullptr;

    static void DescribeInjection(Gannet::GNInjection<NotificationArrowView>& injection) {
        injection.Field(&NotificationArrowView::_worldsService);
    }
    static void DescribeFields(engine::FieldList<NotificationArrowView>& fields);
    /// Throws AuthoringError when the border or the arrow is not set.
    void CheckAuthoring() const override;

protected:
    /// Throws std::logic_error, which the engine's error log reports, when no worlds service is
    /// bound.
    void PostInit() override;
    void Update() override;

private:
    /// Places, turns and shows the arrow for a target at viewport point (x, y) off the screen.
    void PointAt(float x, float y);

    Gannet::IGNWorldsService* _worldsService = nullptr;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _screenNotificationArrowTargetFilter = nullptr;
    engine::ecs::Filter* _cameraComponentFilter = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transformPool = nullptr;
    engine::ecs::Pool<CameraRef>* _cameraRefPool = nullptr;
    engine::Camera* _camera = nullptr;
    glm::vec3 _targetPosition{0.0f};
    bool _isInit = false;
};

}  // namespace Client
