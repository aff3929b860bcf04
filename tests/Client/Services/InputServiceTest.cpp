/*
 * Checks how a stick position written to the input service comes back out after the dead zone,
 * axis choice, snapping and the active switch have had their say. HandleInput and FormatInput
 * rewrite the stored input, while snapping shows in what Horizontal, Vertical and Direction
 * return. Each test gets a fresh service from the fixture and sets only the options it needs.
 */
#include "Client/Services/InputService.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace Client {
namespace {

class InputServiceTest : public ::testing::Test {
protected:
    // The stick pushed `degrees` clockwise from straight up, `length` radii.
    static glm::vec2 Pointing(float degrees, float length = 1.0f) {
        // The angle is measured from the y axis, so sine gives x and cosine gives y: 90 degrees is
        // (1, 0), straight right.
        const float radians = glm::radians(degrees);
        return glm::vec2(std::sin(radians), std::cos(radians)) * length;
    }

    InputService service;
};

TEST_F(InputServiceTest, SettingsStoreAbsoluteValues) {
    service.SetHandleRange(-0.8f);
    service.SetDeadZone(-0.2f);
    service.SetMoveThreshold(-1.5f);
    EXPECT_FLOAT_EQ(service.HandleRange(), 0.8f);
    EXPECT_FLOAT_EQ(service.DeadZone(), 0.2f);
    EXPECT_FLOAT_EQ(service.MoveThreshold(), 1.5f);
}

TEST_F(InputServiceTest, HandleInputZeroesTheDeadZoneClampsBeyondTheRimAndKeepsTheRest) {
    service.SetDeadZone(0.25f);
    struct Case {
        glm::vec2 written;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {{0.25f, 0.0f}, {0.0f, 0.0f}},     // exactly the dead zone: none
        {{0.0f, -0.26f}, {0.0f, -0.26f}},  // just beyond: raw, not rescaled
        {{0.6f, 0.8f}, {0.6f, 0.8f}},      // on the rim
        {{3.0f, 4.0f}, {0.6f, 0.8f}},      // beyond: the direction
    };
    for (const Case& c : cases) {
        service.SetInput(c.written);
        const float magnitude = glm::length(c.written);
        // HandleInput takes the length and the unit direction apart. For (3, 4) they are 5 and
        // (0.6, 0.8), and the result is the direction alone. No case may be (0, 0), since the
        // division would give NaN.
        service.HandleInput(magnitude, c.written / magnitude);
        EXPECT_FLOAT_EQ(service.Input().x, c.expected.x) << c.written.x << ", " << c.written.y;
        EXPECT_FLOAT_EQ(service.Input().y, c.expected.y) << c.written.x << ", " << c.written.y;
    }
}

TEST_F(InputServiceTest, FormatInputDropsTheAxisLeftOut) {
    const struct {
        AxisOptions options;
        glm::vec2 expected;
    } cases[] = {{AxisOptions::Both, {0.3f, -0.4f}},
                 {AxisOptions::Horizontal, {0.3f, 0.0f}},
                 {AxisOptions::Vertical, {0.0f, -0.4f}}};
    for (const auto& c : cases) {
        service.SetAxisOptions(c.options);
        // FormatInput overwrites the stored input, so it is written anew for each case.
        service.SetInput({0.3f, -0.4f});
        service.FormatInput();
        EXPECT_EQ(service.Input(), c.expected) << static_cast<int>(c.options);
    }
}

TEST_F(InputServiceTest, SnappingWithBothAxesGivesEightSectors) {
    service.SetSnapX(true);
    service.SetSnapY(true);
    // The samples put the switch from straight to diagonal between 10 and 30 degrees, and back
    // between 60 and 80. A diagonal gives a full 1 on both axes, so its length is more than 1.
    const struct {
        float degrees;
        glm::vec2 expected;
    } cases[] = {
        {0.0f, {0.0f, 1.0f}},     {10.0f, {0.0f, 1.0f}},   {30.0f, {1.0f, 1.0f}},
        {60.0f, {1.0f, 1.0f}},    {80.0f, {1.0f, 0.0f}},   {90.0f, {1.0f, 0.0f}},
        {150.0f, {1.0f, -1.0f}},  {170.0f, {0.0f, -1.0f}}, {-30.0f, {-1.0f, 1.0f}},
        {-100.0f, {-1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        // A short push snaps as a full one.
        service.SetInput(Pointing(c.degrees, 0.3f));
        EXPECT_EQ(service.Direction(), c.expected) << c.degrees << " degrees";
    }
    service.SetInput({0.0f, 0.0f});
    EXPECT_EQ(service.Direction(), glm::vec2(0.0f, 0.0f));
}

TEST_F(InputServiceTest, SnappingOneAxisOnlyGivesItsSignAndLeavesTheOtherRaw) {
    service.SetSnapX(true);
    service.SetInput(Pointing(10.0f, 0.5f));
    EXPECT_EQ(service.Horizontal(), 0.0f) << "near straight up, x snaps to none";
    EXPECT_FLOAT_EQ(service.Vertical(), Pointing(10.0f, 0.5f).y);

    // With a single axis in use the angle plays no part.
    service.SetAxisOptions(AxisOptions::Horizontal);
    // With both axes in use (0.01, 0.9) lies under 1 degree from straight up and x would snap to
    // none; here its sign alone decides, giving 1.
    for (const float x : {0.01f, 0.7f, -0.01f, -2.0f}) {
        service.SetInput({x, 0.9f});
        EXPECT_EQ(service.Horizontal(), x > 0 ? 1.0f : -1.0f) << x;
    }
}

TEST_F(InputServiceTest, AnInactiveServiceReadsZeroKeepsWhatIsStoredAndRejectsInput) {
    service.SetSnapX(true);
    service.SetInput({0.5f, 0.5f});
    service.SetActive(false);
    EXPECT_FALSE(service.IsActive());
    EXPECT_EQ(service.Input(), glm::vec2(0.0f));
    EXPECT_EQ(service.Horizontal(), 0.0f);
    EXPECT_EQ(service.Vertical(), 0.0f);
    EXPECT_EQ(service.Direction(), glm::vec2(0.0f));
    service.SetActive(true);
    EXPECT_EQ(service.Input(), glm::vec2(0.5f, 0.5f)) << "the stored value was left alone";

    service.SetActive(false);
    service.HandleInput(0.7f, {0.6f, 0.8f});
    service.SetActive(true);
    // The 0.5, 0.5 stored earlier is gone too: input handled while inactive is not just ignored
    // but leaves zero behind.
    EXPECT_EQ(service.Input(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace Client
