/*
 * Tests how a canvas scaler turns the screen size into a scale factor, first by calling it
 * directly with a table of cases, then through a real canvas whose rectangle and element corners
 * depend on the result. The last test attaches an object with bad settings and checks the defaults
 * put in their place and the messages logged.
 */
#include "Engine/UI/CanvasScaler.h"
#include "Support/LogCapture.h"
#include "UiTestWorld.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(CanvasScalerTest, TheFactorFollowsTheScreenAsTheModeSays) {
    struct Case {
        const char* name;
        ScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        glm::vec2 screen;
        float factor;
    };
    const glm::vec2 reference(1920, 1080);
    // With the 1920 by 1080 reference, a screen of 960 by 2160 gives 960 / 1920 = 0.5 across and
    // 2160 / 1080 = 2 down. Expand takes the smaller of the two and Shrink the larger. A screen of
    // no size must give 1, since a factor of 0 would be useless to divide by.
    const Case cases[] = {
        {"constant",
         ScaleMode::ConstantPixelSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {640, 480},
         1.5f},
        {"width",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {960, 2000},
         0.5f},
        {"height",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {960, 2160},
         2.0f},
        // Halfway in log space between 0.5 (width) and 2 (height).
        {"between",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {960, 2160},
         1.0f},
        {"expand", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {960, 2160}, 0.5f},
        {"shrink", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {960, 2160}, 2.0f},
        {"zero-sized screen",
         ScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Expand,
         0,
         {0, 0},
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        // Set in every case, though only the constant mode may use it; a 1.5 in another case would
        // mean the mode was ignored.
        scaler.scaleFactor = 1.5f;
        scaler.referenceResolution = reference;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-5f);
    }
}

class CanvasScalerCanvasTest : public ::testing::Test, protected ui_test::UiTestWorld {};

TEST_F(CanvasScalerCanvasTest, TheCanvasRectangleIsTheScreenInCanvasUnits) {
    GameObject& canvas = MakeCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Half the test screen of 1280 by 720 on both axes, hence the factor of 2.
    scaler.referenceResolution = {640, 360};
    ui.ForceUpdateCanvases();

    const Canvas& component = *canvas.GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(component.scaleFactor(), 2.0f);
    EXPECT_EQ(component.rectangle(), (Rect{0, 0, 640, 360}));
    // A 100-unit square in the middle covers 200 pixels.
    GameObject& square = MakeElement("Square", canvas);
    glm::vec2 corners[4];
    RectOf(square).GetWorldCorners(corners);
    // The middle of the screen is (640, 360), and half of 200 pixels on each side gives 540 to 740
    // across and 260 to 460 down.
    EXPECT_EQ(corners[0], glm::vec2(540, 260));
    EXPECT_EQ(corners[2], glm::vec2(740, 460));
}

TEST_F(CanvasScalerCanvasTest, BadAuthoredValuesAreLoggedAndReplacedByTheDefaults) {
    test_support::LogCapture log;
    // Created detached so that the bad values are in place before Attach, after which the
    // corrected ones are checked.
    GameObject& object = world.graph.CreateDetached("Hud");
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {0, 600};
    scaler.matchWidthOrHeight = 2;
    scaler.uiScaleMode = static_cast<ScaleMode>(7);
    world.graph.Attach(object, world.graph.activeScene());

    // The pair is replaced as a whole, although only its first number was bad.
    EXPECT_EQ(scaler.referenceResolution, glm::vec2(800, 600));
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.0f);
    EXPECT_EQ(scaler.uiScaleMode, ScaleMode::ConstantPixelSize);
    // Stops the test if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0],
              "CanvasScaler on 'Hud': uiScaleMode must be from 0 to 1, not 7; using 0");
    EXPECT_EQ(log.errors[1],
              "CanvasScaler on 'Hud': referenceResolution must be above 0 on both axes, not [0, "
              "600]; using [800, 600]");
}

}  // namespace
}  // namespace engine::ui
