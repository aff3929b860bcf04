/*
 * Checks where a horizontal layout group puts and sizes the children of a 300x100 row. Each test
 * sets the group's padding, spacing, alignment and flags, triggers a layout and compares the
 * children's rectangles in screen pixels. The layout is started in four ways: a forced rebuild,
 * direct calls to the group's two passes, a canvas update and an ordinary frame. The row sits at
 * the screen's origin, so the expected numbers can be worked out within the row alone.
 */
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using ui_test::Layout;

class HorizontalLayoutGroupTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    GameObject& canvas = MakeCanvas();
    // 300x100 with its bottom-left corner at the screen's origin, so screen = row coordinates.
    GameObject& row = MakeElement("Row", canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100}});
    HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();

    GameObject& Child(const char* name, glm::vec2 size) {
        return MakeElement(name, row, Layout{.size = size});
    }
    // The child's rectangle in screen pixels: x, y of the bottom-left corner and the size.
    static Rect ScreenRect(GameObject& child) {
        // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size;
        // this holds while the elements are not turned.
        glm::vec2 corners[4];
        RectOf(child).GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
};

TEST_F(HorizontalLayoutGroupTest, ChildrenKeepTheirSizesAndArePlacedByPaddingSpacingAndAlignment) {
    group.paddingLeft = 10;
    group.paddingRight = 20;
    group.paddingTop = 5;
    group.paddingBottom = 15;
    group.spacing = 4;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    GameObject& a = Child("A", {50, 30});
    GameObject& b = Child("B", {60, 40});
    // Children use 114 of 270 across and their own heights within 80 of height.
    struct Case {
        ChildAlignment alignment;
        Rect a;
        Rect b;
    };
    // Padding leaves 270 by 80, and the children take 50 + 4 + 60 = 114 across. Centred, A starts
    // at 10 + (270 - 114) / 2 = 88 and B at 88 + 50 + 4 = 142; A's bottom is 15 + (80 - 30) / 2 =
    // 40. Upper alignment measures down from 100 - 5 = 95, so A's bottom is 95 - 30 = 65.
    const Case cases[] = {
        {ChildAlignment::UpperLeft, {10, 65, 50, 30}, {64, 55, 60, 40}},
        {ChildAlignment::MiddleCenter, {88, 40, 50, 30}, {142, 35, 60, 40}},
        {ChildAlignment::LowerRight, {166, 15, 50, 30}, {220, 15, 60, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group.childAlignment = c.alignment;
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
        EXPECT_EQ(ScreenRect(a), c.a);
        EXPECT_EQ(ScreenRect(b), c.b);
    }
}

TEST_F(HorizontalLayoutGroupTest, ControlledAndExpandedChildrenShareTheRow) {
    group.paddingLeft = group.paddingRight = 10;
    group.spacing = 5;
    group.childControlWidth = true;
    group.childControlHeight = true;
    GameObject& a = Child("A", {50, 30});
    GameObject& b = Child("B", {60, 40});
    GameObject& hidden = Child("Hidden", {60, 40});
    // Sits between B and C, so counting it would show as a fourth share or a double gap.
    hidden.SetActive(false);
    GameObject& c = Child("C", {70, 50});

    // The passes are called by hand, width before height, without a rebuilder or a frame.
    group.SetLayoutHorizontal();
    group.SetLayoutVertical();

    // 270 left after padding and spacing, in three.
    EXPECT_EQ(ScreenRect(a), (Rect{10, 0, 90, 100}));
    EXPECT_EQ(ScreenRect(b), (Rect{105, 0, 90, 100}));
    EXPECT_EQ(ScreenRect(c), (Rect{200, 0, 90, 100}));
}

TEST_F(HorizontalLayoutGroupTest,
       ExpandingWithoutControlSpreadsTheCellsAndTheCanvasUpdateKeepsItSo) {
    group.childAlignment = ChildAlignment::MiddleCenter;
    GameObject& a = Child("A", {50, 20});
    GameObject& b = Child("B", {50, 20});
    ui.ForceUpdateCanvases();
    // Two cells of 150; each child centred in its cell.
    EXPECT_EQ(ScreenRect(a), (Rect{50, 40, 50, 20}));
    EXPECT_EQ(ScreenRect(b), (Rect{200, 40, 50, 20}));

    // The cells grow to 300 each, so B moves to 300 + (300 - 50) / 2 = 425 once the frame has laid
    // the row out again.
    RectOf(row).SetSizeDelta({600, 100});
    Frame();
    EXPECT_EQ(ScreenRect(b), (Rect{425, 40, 50, 20}));
}

TEST_F(HorizontalLayoutGroupTest, ARebuildLaysOutNestedGroupsParentsFirst) {
    group.childControlWidth = true;
    group.childControlHeight = true;
    // Left starts with no width and gets its 150 from the outer group. If the inner group ran
    // first, it would have nothing to share out and the leaves would not come to 75 each.
    GameObject& left = Child("Left", {0, 0});
    Child("Right", {0, 0});
    auto& inner = left.AddComponent<HorizontalLayoutGroup>();
    inner.childControlWidth = true;
    inner.childControlHeight = true;
    GameObject& leaf1 = MakeElement("Leaf1", left);
    GameObject& leaf2 = MakeElement("Leaf2", left);

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));

    EXPECT_EQ(ScreenRect(left), (Rect{0, 0, 150, 100}));
    EXPECT_EQ(ScreenRect(leaf1), (Rect{0, 0, 75, 100}));
    EXPECT_EQ(ScreenRect(leaf2), (Rect{75, 0, 75, 100}));
}

}  // namespace
}  // namespace engine::ui
