/*
 * Drives the off-screen arrow with targets placed around a fixed camera and checks when it shows,
 * where it sits and how it turns. The constructor builds a canvas, a border, an arrow and an icon
 * inside it, hands them to the view and registers the camera in the world. Each test then adds a
 * target entity, runs a frame so the view can react, and reads the arrow's rectangle.
 */
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/ScreenNotificationArrowModule/Components/ScreenNotificationArrowTarget.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Client/Views/NotificationArrowView.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Support/ExpectNear.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Client {
namespace {

using engine::ui::RectTransform;

// The HUD's arrow on a 1280x720 screen, inside a border inset 80 pixels all round (1120x560),
// and a camera at the origin looking along +z.
class NotificationArrowViewTest : public StackTestWorld {
protected:
    NotificationArrowViewTest() {
        engine::GameObject& canvas = runtime.graph.CreateObject("HUD");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::GameObject& border = runtime.graph.CreateObject("Border", &canvas.transform());
        RectTransform& area = RectTransform::Require(border);
        area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // With the anchors on the parent's corners the size delta is added to the parent's size:
        // 1280 - 160 = 1120 and 720 - 160 = 560.
        area.SetSizeDelta({-160.0f, -160.0f});
        engine::GameObject& arrowObject = runtime.graph.CreateObject("Arrow", &border.transform());
        arrow = &RectTransform::Require(arrowObject);
        // Anchored to the border's lower left corner, the arrow's anchored position reads directly
        // as pixels from that corner, which the expected positions rely on.
        arrow->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        engine::GameObject& iconObject =
            runtime.graph.CreateObject("Icon", &arrowObject.transform());
        icon = &RectTransform::Require(iconObject);
        NotificationArrowView& view = border.AddComponent<NotificationArrowView>();
        view.borderRectTransform = &area;
        view.arrowTransform = arrow;
        view.iconTransform = icon;

        const Thing camera = Object("Camera");
        world->GetPool<CameraRef>().Add(camera.entity).instance =
            &camera.object->AddComponent<engine::Camera>();
        Frames(2);  // the view is injected, then initialised
    }

    /// An arrow target at `position`.
    Thing Target(const glm::vec3& position) {
        const Thing target = Object("Full Stack", position);
        world->GetPool<ScreenNotificationArrowTarget>().Add(target.entity);
        return target;
    }
    bool Shown() const { return arrow->gameObject().activeSelf(); }
    /// The arrow's turn about the screen's normal, in degrees.
    float Turn() const { return glm::degrees(glm::roll(arrow->transform().localRotation())); }

    RectTransform* arrow = nullptr;
    RectTransform* icon = nullptr;
};

TEST_F(NotificationArrowViewTest, ATargetInViewHidesTheArrow) {
    Target({1.0f, -1.0f, 10.0f});
    Frame();
    EXPECT_FALSE(Shown());
}

// Off a corner the vertical direction wins; the depth is not considered.
TEST_F(NotificationArrowViewTest, AnOffScreenTargetGetsTheArrowAtTheNearestEdgePointingAtIt) {
    struct Case {
        glm::vec3 target;
        glm::vec2 at;
        float turn;
    };
    // A target to the right puts the arrow at x = 1120, half way up at 560 / 2 = 280, turned -90
    // degrees; a turn of 0 points up.
    const Case cases[] = {
        {{100.0f, 0.0f, 10.0f}, {1120.0f, 280.0f}, -90.0f},
        {{-100.0f, 0.0f, 10.0f}, {0.0f, 280.0f}, 90.0f},
        {{0.0f, 100.0f, 10.0f}, {560.0f, 560.0f}, 0.0f},
        {{0.0f, -100.0f, 10.0f}, {560.0f, 0.0f}, 180.0f},
        {{-100.0f, -100.0f, 10.0f}, {0.0f, 0.0f}, 180.0f},
    };
    for (const Case& c : cases) {
        const Thing target = Target(c.target);
        // Tilting the icon first means the upright check passes only if the view resets the
        // rotation itself.
        icon->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        Frame();
        SCOPED_TRACE(::testing::Message() << "target at " << c.target.x << ", " << c.target.y);
        ASSERT_TRUE(Shown());
        EXPECT_NEAR(arrow->anchoredPosition().x, c.at.x, 1e-2f);
        EXPECT_NEAR(arrow->anchoredPosition().y, c.at.y, 1e-2f);
        // The remainder folds the difference into -180 to 180, so a turn read as -180 equals an
        // expected 180.
        EXPECT_NEAR(std::abs(std::remainder(Turn() - c.turn, 360.0f)), 0.0f, 1e-3f);
        // A unit quaternion with w of 1 or -1 is no rotation at all; both signs stand for the same
        // one.
        EXPECT_NEAR(std::abs(icon->transform().rotation().w), 1.0f, 1e-5f)
            << "the icon stays upright";
        // Each case must leave no target behind, or the next would run with two.
        world->DelEntity(target.entity);
    }
}

TEST_F(NotificationArrowViewTest, RemovingTheTargetHidesTheArrowWhereverItWas) {
    const Thing target = Target({100.0f, 0.0f, 10.0f});
    Frame();
    ASSERT_TRUE(Shown());
    // Only the target component goes; the entity and its object stay where they were.
    world->GetPool<ScreenNotificationArrowTarget>().Del(target.entity);
    Frame();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Client
