/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles, and how these
 * follow changes of parent, screen, transform or hierarchy. Most tests hang an element under a
 * 400x200 panel, change one thing and compare the local rectangle, the anchored position or the
 * corners on the screen. The anchored position is the value that lasts: when a parent is resized
 * or a copy gets a new one, the transform's local position is worked out again from it. The last
 * part of the chain, from screen point back to local point, is tested with a turned and scaled
 * element.
 */
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "UiTestWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using ui_test::Layout;

class RectTransformTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    // A 400x200 panel whose bottom-left corner is at screen (100, 50).
    GameObject& canvas = MakeCanvas();
    // With its pivot at the bottom left, the panel's local coordinates start at that corner, and
    // resizing it extends it up and to the right.
    GameObject& panel =
        MakeElement("Panel", canvas, Layout{{0, 0}, {0, 0}, {0, 0}, {100, 50}, {400, 200}});
};

// Compares the four corners, which run bottom left, top left, top right, bottom right. The small
// tolerance absorbs float rounding in the transforms.
void ExpectCorners(const RectTransform& rect, glm::vec2 bottomLeft, glm::vec2 topRight) {
    glm::vec2 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, topRight.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, topRight.y, 1e-3f);
    // Top-left and bottom-right complete the rectangle.
    EXPECT_NEAR(corners[1].x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(corners[1].y, topRight.y, 1e-3f);
    EXPECT_NEAR(corners[3].x, topRight.x, 1e-3f);
    EXPECT_NEAR(corners[3].y, bottomLeft.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Layout layout;
        Rect localRect;
        glm::vec2 bottomLeft;
        glm::vec2 topRight;
    };
    // Size is the anchors' span plus the size delta, so the margins case is 400 - 20 = 380 wide.
    // The pivot sits at the anchors' reference point plus the position. In the last case that is
    // 0.25 * 400 + 4 = 104 in the panel, or 204 on the screen, and a quarter of the width lies
    // left of it: 204 - 100 = 104.
    const Case cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}},
         {-50, -20, 100, 40},
         {250, 130},
         {350, 170}},
        {"bottom-left pivot moved",
         {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 30}},
         {0, 0, 30, 30},
         {110, 70},
         {140, 100}},
        {"top-right corner inwards",
         {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}},
         {-50, -20, 50, 20},
         {445, 225},
         {495, 245}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
         {-190, -95, 380, 190},
         {110, 55},
         {490, 245}},
        {"stretched across, pivot off centre",
         {{0, 0.5f}, {1, 0.5f}, {0.25f, 0}, {4, 0}, {0, 60}},
         {-100, 0, 400, 60},
         {104, 150},
         {504, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& child = MakeElement(c.name, panel, c.layout);
        const RectTransform& rect = RectOf(child);
        EXPECT_EQ(rect.rect(), c.localRect);
        EXPECT_EQ(rect.anchoredPosition(), c.layout.position);
        ExpectCorners(rect, c.bottomLeft, c.topRight);
    }
}

TEST_F(RectTransformTest, AParentThatGrowsCarriesItsChildrenAndKeepsTheirAnchoredPositions) {
    GameObject& corner =
        MakeElement("Corner", panel, Layout{{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}});
    GameObject& fill =
        MakeElement("Fill", panel, Layout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

    // The panel now covers (100, 50) to (700, 350), so the corner element's top right is at 700 -
    // 5 = 695 and 350 - 5 = 345.
    RectOf(panel).SetSizeDelta({600, 300});

    EXPECT_EQ(RectOf(corner).anchoredPosition(), glm::vec2(-5, -5));
    ExpectCorners(RectOf(corner), {645, 325}, {695, 345});
    EXPECT_EQ(RectOf(fill).rect(), (Rect{-300, -150, 600, 300}));
    // The Transform holds the anchors' reference point plus the anchored position.
    EXPECT_EQ(glm::vec2(corner.transform().localPosition()), glm::vec2(595, 295));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionWhichThenSurvivesAResize) {
    GameObject& child = MakeElement("Child", panel);  // centred, 100x100
    RectTransform& rect = RectOf(child);
    // Moves the element through its Transform, as code unaware of anchors would; the offset has to
    // show up in the anchored position.
    child.transform().SetLocalPosition(child.transform().localPosition() + glm::vec3(30, -10, 0));
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, -10));

    RectOf(panel).SetSizeDelta({200, 100});
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, -10));
    // The smaller panel's centre is (100, 50), and adding (30, -10) gives (130, 40). A kept local
    // position would still be (230, 90).
    EXPECT_EQ(glm::vec2(child.transform().localPosition()), glm::vec2(130, 40));
}

TEST_F(RectTransformTest, AResizedScreenIsCaughtUpByTheNextCanvasUpdate) {
    GameObject& topRight =
        MakeElement("TopRight", canvas, Layout{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}});
    ExpectCorners(RectOf(topRight), {1270, 710}, {1280, 720});

    screen.Resize(800, 600);
    // The update is what brings the canvas to the new screen size, so the corners are read after
    // it.
    ui.ForceUpdateCanvases();

    ExpectCorners(RectOf(topRight), {790, 590}, {800, 600});
    EXPECT_EQ(RectOf(canvas).rect(), (Rect{0, 0, 800, 600}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchorsOfAStretchedRectangle) {
    GameObject& bar = MakeElement("Bar", panel, Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}});
    RectOf(bar).SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
    RectOf(bar).SetSizeWithCurrentAnchors(Axis::Vertical, 25);
    EXPECT_EQ(RectOf(bar).rect().size(), glm::vec2(150, 25));
    EXPECT_EQ(RectOf(bar).anchorMax(), glm::vec2(1, 0));
    // The anchors already span the panel's 400 across, so a width of 150 needs 150 - 400 = -250.
    // Vertically they coincide, and the delta is the height itself.
    EXPECT_EQ(RectOf(bar).sizeDelta(), glm::vec2(-250, 25));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTurnedAndScaledElementsAndNotIntoEdgeOnOnes) {
    GameObject& child = MakeElement("Child", panel, Layout{.size = {40, 20}});
    child.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    child.transform().SetLocalScale({2, 2, 1});
    const RectTransform& rect = RectOf(child);
    // Its pivot sits on the panel's centre, (300, 150) on the screen.
    EXPECT_NEAR(rect.screenPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rect.screenPosition().y, 150, 1e-3f);

    glm::vec2 local;
    // The result is read only after success, so a failure must stop the test here.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, {300, 180}, local));
    // Turned a quarter anticlockwise and doubled: screen up is local +x, halved.
    EXPECT_NEAR(local.x, 15, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(RectangleContainsScreenPoint(rect, {300, 180}));
    // 30 pixels to the right becomes local y -15 after the turn and the halving, beyond the half
    // height of 10. The point above maps to x 15, within the half width of 20.
    EXPECT_FALSE(RectangleContainsScreenPoint(rect, {330, 150}));

    child.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Turned about y, the rectangle is seen from its edge, so even the point on its pivot has no
    // single local position.
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(rect, {300, 150}, local));
}

TEST_F(RectTransformTest, TheRootCanvasCoversTheScreenWhateverItsOwnValues) {
    RectTransform& root = RectOf(canvas);
    // Both setters are overruled: a root canvas takes its rectangle from the screen.
    root.SetSizeDelta({10, 10});
    root.SetAnchoredPosition({300, 300});
    EXPECT_EQ(root.rect(), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(root.anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(root.rootCanvas(), canvas.GetComponent<Canvas>());
    EXPECT_EQ(RectOf(panel).rootCanvas(), canvas.GetComponent<Canvas>());
}

TEST_F(RectTransformTest, ACopyKeepsTheAnchoredPositionItHadUnderItsNewParent) {
    GameObject& child = MakeElement("Child", panel, Layout{.position = {12, 34}, .size = {10, 10}});
    child.transform().SetLocalPosition(child.transform().localPosition() + glm::vec3(1, 1, 0));
    GameObject& other =
        MakeElement("Other", canvas, Layout{{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}});

    GameObject& copy = world.graph.Instantiate(child, &other.transform());

    // 12 + 1 and 34 + 1, so the move made through the Transform is copied too. Other covers the
    // screen, which puts the copy's centre at (640 + 13, 360 + 35) = (653, 395). Keeping the local
    // position from the panel, (213, 135), would put it elsewhere.
    EXPECT_EQ(RectOf(copy).anchoredPosition(), glm::vec2(13, 35));
    ExpectCorners(RectOf(copy), {648, 390}, {658, 400});
}

}  // namespace
}  // namespace engine::ui
