#include "Client/Utils/ExtensionsUi.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/UiTestWorld.h"

#include <gtest/gtest.h>

namespace Client::Extensions {
namespace {

using engine::GameObject;
using ui_test::Layout;

class ExtensionsUiTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    GameObject& canvas = MakeCanvas();
};

TEST_F(ExtensionsUiTest, SetAlphaKeepsTheColour) {
    GameObject& image = MakeImage("Image", canvas, {0, 0}, {10, 10});
    auto& graphic = *image.GetComponent<engine::ui::Image>();
    graphic.color = {0.2f, 0.4f, 0.6f, 1.0f};
    SetAlpha(graphic, 0.25f);
    EXPECT_EQ(graphic.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(ExtensionsUiTest, SetWidthAndSetHeightKeepTheAnchors) {
    GameObject& parent = MakeElement("Parent", canvas, Layout{.size = {300, 200}});
    // Stretched over the middle 60 % of the parent's width, a point on its height.
    GameObject& bar =
        MakeElement("Bar", parent,
                    Layout{.anchorMin = {0.2f, 0.5f}, .anchorMax = {0.8f, 0.5f}, .size = {0, 30}});
    engine::ui::RectTransform& rect = RectOf(bar);
    SetWidth(rect, 150);
    SetHeight(rect, 40);
    EXPECT_EQ(rect.rect().width, 150);
    EXPECT_EQ(rect.rect().height, 40);
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0.2f, 0.5f));
    EXPECT_EQ(rect.anchorMax(), glm::vec2(0.8f, 0.5f));
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(-30, 40)) << "150 less the 180 the anchors span";
}

// 1280 pixels at 2 pixels a unit: a screen 640 wide, edges at +-320. A rectangle 100 wide with
// a margin of 5 % (32) may put its centre from -238 to 238.
TEST_F(ExtensionsUiTest, SetOffsetFromScreenBorderKeepsTheMarginFromBothEdges) {
    auto& root = *canvas.GetComponent<engine::ui::Canvas>();
    root.SetScaleFactor(2.0f);
    engine::ui::Canvas::ForceUpdateCanvases(world.graph);
    engine::ui::RectTransform& rect =
        RectOf(MakeElement("Marker", canvas, Layout{.size = {100, 50}}));
    const struct {
        float x;
        float placed;
    } cases[] = {
        {0, 0}, {-300, -238}, {-238, -238}, {300, 238}, {238, 238}, {-2000, -238},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        SetOffsetFromScreenBorder(rect, root, {c.x, 40}, 0.05f);
        EXPECT_FLOAT_EQ(rect.anchoredPosition().x, c.placed);
        EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 40) << "y is taken as it is";
    }
}

// The row's horizontal layout comes a frame later, the vertical one (with the full rebuild) a
// frame after that; a row destroyed meanwhile ends the wait quietly.
TEST_F(ExtensionsUiTest, RecalculateLayoutLaysTheRowOutOverTheNextTwoFrames) {
    GameObject& row = MakeElement("Row", canvas, Layout{.size = {200, 50}});
    auto& group = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    engine::ui::RectTransform& child = RectOf(MakeElement("Child", row));
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    ASSERT_EQ(child.rect().size(), glm::vec2(200, 50));

    RectOf(row).SetSizeDelta({300, 80});
    RecalculateLayout(group);
    EXPECT_EQ(child.rect().size(), glm::vec2(200, 50)) << "nothing at once";
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(child.rect().size(), glm::vec2(300, 50));
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(child.rect().size(), glm::vec2(300, 80));

    RecalculateLayout(group);
    world.graph.Destroy(row);
    world.Frame(1.0 / 60.0);
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.routines.Count(), 0u);
}

}  // namespace
}  // namespace Client::Extensions
