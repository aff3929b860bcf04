/*
 * Collects the draw commands of small UI hierarchies and checks their order, colours, corners and
 * fill settings. The fixture keeps one list and refills it from the object graph and the screen on
 * request, so changes to elements show after the next Collect. Commands carry final values: group
 * alphas are multiplied in and corners and font sizes are in screen pixels. The last test uses a
 * world without a UI system instead of the fixture.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

class UiDrawListTest : public ::testing::Test, protected ui_test::UiTestWorld {
protected:
    UiDrawList list;

    void Collect() { CollectUiDrawList(world.graph, screen, list); }
};

TEST_F(UiDrawListTest, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
    // Created first but sorted last, so creation order cannot pass for the sorting order.
    GameObject& top = MakeCanvas("Top", 3);
    GameObject& bottom = MakeCanvas("Bottom", 0);
    MakeImage("T", top, {0, 0}, {10, 10}).GetComponent<Image>()->sprite = "sprites/T";
    GameObject& parent = MakeImage("P", bottom, {0, 0}, {10, 10});
    parent.GetComponent<Image>()->sprite = "sprites/P";
    MakeImage("Child", parent, {0, 0}, {10, 10}).GetComponent<Image>()->sprite = "sprites/C";
    MakeImage("Sibling", bottom, {0, 0}, {10, 10}).GetComponent<Image>()->sprite = "sprites/S";
    GameObject& hidden = MakeImage("Hidden", bottom, {0, 0}, {10, 10});
    hidden.SetActive(false);

    Collect();
    std::vector<std::string_view> sprites;
    for (const DrawCommand& command : list.commands) {
        sprites.push_back(command.sprite);
    }
    // A parent comes before its children, and a child before its parent's next sibling. The higher
    // canvas follows, and the inactive element leaves no command.
    EXPECT_EQ(sprites,
              (std::vector<std::string_view>{"sprites/P", "sprites/C", "sprites/S", "sprites/T"}));
}

TEST_F(UiDrawListTest, GroupAlphasMultiplyUnlessAGroupIgnoresItsParents) {
    GameObject& canvas = MakeCanvas();
    GameObject& outer = MakeImage("Outer", canvas, {0, 0}, {10, 10});
    GameObject& inner = MakeImage("Inner", outer, {0, 0}, {10, 10});
    GameObject& alone = MakeImage("Alone", inner, {0, 0}, {10, 10});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& own = alone.AddComponent<CanvasGroup>();
    own.alpha = 0.8f;
    own.ignoreParentGroups = true;
    inner.GetComponent<Image>()->color = {1, 0, 0, 0.5f};

    Collect();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FLOAT_EQ(list.commands[0].color.w, 0.5f);
    // The two groups and the image's own alpha multiply: 0.5 * 0.5 * 0.5 = 0.125. The red stays as
    // it was.
    EXPECT_EQ(list.commands[1].color, glm::vec4(1, 0, 0, 0.125f));
    EXPECT_FLOAT_EQ(list.commands[2].color.w, 0.8f);

    // Fully transparent: nothing to draw.
    outer.GetComponent<CanvasGroup>()->alpha = 0;
    Collect();
    // Outer and Inner fall to zero and drop out. Alone ignores the groups above it and is still
    // drawn; the count of 1 also shows that Collect replaces the earlier commands.
    ASSERT_EQ(list.commands.size(), 1u);
}

TEST_F(UiDrawListTest, TheScaleFactorAppliesToCornersAndFontSizes) {
    GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Canvas>()->SetScaleFactor(2);
    GameObject& label = MakeElement("Label", canvas, {.position = {10, 0}, .size = {100, 20}});
    auto& text = label.AddComponent<Text>();
    text.text = "Hello";
    text.fontSize = 12;
    text.alignX = TextAlignX::Left;
    label.transform().SetLocalScale({1, 1.5f, 1});

    Collect();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& command = list.commands[0];
    EXPECT_EQ(command.kind, DrawCommand::Kind::Text);
    // The command points at the component's own characters and holds no copy, so the Text must
    // stay alive and unchanged while the list is in use.
    EXPECT_EQ(command.text.data(), text.text.data());
    // The font size follows the vertical scale and the canvas: 12 * 1.5 * 2 = 36.
    EXPECT_FLOAT_EQ(command.fontSize, 36);
    EXPECT_EQ(command.alignX, TextAlignX::Left);
    // Centre (320 + 10, 180) in canvas units, 100 x 30 of them: doubled on the screen.
    EXPECT_EQ(command.corners[0], glm::vec2(560, 330));
    EXPECT_EQ(command.corners[1], glm::vec2(560, 390));
    EXPECT_EQ(command.corners[2], glm::vec2(760, 390));
    EXPECT_EQ(command.corners[3], glm::vec2(760, 330));
}

TEST_F(UiDrawListTest, FilledImagesCarryTheirFillAndEmptyTextsDrawNothing) {
    GameObject& canvas = MakeCanvas();
    GameObject& bar = MakeImage("Bar", canvas, {0, 0}, {10, 10});
    auto& image = *bar.GetComponent<Image>();
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial90;
    image.fillOrigin = 2;
    image.fillAmount = 1.5f;
    image.fillClockwise = false;
    MakeElement("Empty", canvas).AddComponent<Text>();

    Collect();
    // The one command is the bar's; the Text without content adds none.
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& command = list.commands[0];
    EXPECT_TRUE(command.filled);
    EXPECT_EQ(command.fillMethod, FillMethod::Radial90);
    EXPECT_EQ(command.fillOrigin, 2);
    // The 1.5 set above is clamped to a full 1.
    EXPECT_EQ(command.fillAmount, 1.0f);
    EXPECT_FALSE(command.fillClockwise);
    EXPECT_TRUE(command.sprite.empty());
}

TEST(UiDrawListWithoutUi, AGraphWithoutAUiSystemDrawsNothing) {
    test_support::BareWorld world;
    Screen screen;
    UiDrawList list;
    // A leftover command, to show that the list is emptied even when there is no UI to collect.
    list.commands.emplace_back();
    CollectUiDrawList(world.graph, screen, list);
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
}  // namespace engine::ui
