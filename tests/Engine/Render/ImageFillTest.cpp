/*
 * Checks the polygon that BuildImagePolygon makes for images that are only partly filled.
 * ImageCommand describes the image, BuildImagePolygon writes a triangle fan into a vector that the
 * tests reuse, and Area and Centroid measure that fan. The tests therefore ask how much is covered
 * and on which side, without fixing the number or order of the vertices. Every expected number
 * follows from the corners and the fill amount.
 */
#include "Engine/Render/ImageFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

using ui::FillMethod;

// A 200 x 100 image with its bottom-left corner at (100, 50).
ui::DrawCommand ImageCommand(FillMethod method, float amount, int origin = 0,
                             bool clockwise = true) {
    // Corners run bottom-left, top-left, top-right, bottom-right. ATurnedImageFillsInItsOwnFrame
    // relies on this order too.
    ui::DrawCommand command;
    command.corners[0] = {100, 50};
    command.corners[1] = {100, 150};
    command.corners[2] = {300, 150};
    command.corners[3] = {300, 50};
    command.filled = true;
    command.fillMethod = method;
    command.fillAmount = amount;
    command.fillOrigin = origin;
    command.fillClockwise = clockwise;
    return command;
}

// Sums the triangles that share vertex 0, each half the length of a cross product. The absolute
// value makes the winding irrelevant, so clockwise and counter-clockwise fills measure alike.
// Fewer than three vertices give 0, and writing i + 1 < size instead of i < size - 1 keeps an
// empty fan from wrapping around.
float Area(const std::vector<FillVertex>& fan) {
    float area = 0.0f;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const glm::vec2 a = fan[i].position - fan[0].position;
        const glm::vec2 b = fan[i + 1].position - fan[0].position;
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

// Averages the triangles' centres weighted by their area, so extra vertices along an edge do not
// pull the result. The fan must cover some area, since the sum is divided by the total.
glm::vec2 Centroid(const std::vector<FillVertex>& fan) {
    glm::vec2 sum(0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const glm::vec2 a = fan[i].position - fan[0].position;
        const glm::vec2 b = fan[i + 1].position - fan[0].position;
        const float area = 0.5f * std::abs(a.x * b.y - a.y * b.x);
        sum += (fan[0].position + fan[i].position + fan[i + 1].position) / 3.0f * area;
        total += area;
    }
    return sum / total;
}

TEST(ImageFillTest, EachMethodCoversItsShareOfTheImage) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f, 0}, {FillMethod::Horizontal, 0.3f, 1},
        {FillMethod::Vertical, 0.6f, 0},   {FillMethod::Vertical, 0.6f, 1},
        {FillMethod::Radial90, 0.25f, 0},  {FillMethod::Radial90, 0.5f, 2},
        {FillMethod::Radial180, 0.25f, 0}, {FillMethod::Radial180, 0.75f, 1},
        {FillMethod::Radial360, 0.25f, 0}, {FillMethod::Radial360, 0.25f, 3},
        {FillMethod::Radial360, 0.5f, 2},  {FillMethod::Radial360, 1.0f, 1},
    };
    // Shared by all cases, so the checks also need each call to replace the previous polygon
    // rather than add to it.
    std::vector<FillVertex> fan;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << ", amount "
                                        << c.amount << ", origin " << c.origin);
        BuildImagePolygon(ImageCommand(c.method, c.amount, c.origin), fan);
        // The radial fills about a corner or an edge share out angles, not area (see below).
        if (c.method == FillMethod::Horizontal || c.method == FillMethod::Vertical ||
            c.method == FillMethod::Radial360) {
            // The whole image is 200 x 100 = 20000, so a horizontal fill of 0.3 covers 6000.
            EXPECT_NEAR(Area(fan), 20000.0f * c.amount, 1.0f);
        }
        for (const FillVertex& v : fan) {
            // The uv runs over the whole image, not over the filled part: a fill edge at x = 160
            // has u = 0.3. The picture is cut off there instead of being squeezed into the fill.
            EXPECT_NEAR(v.position.x, 100 + v.uv.x * 200, 1e-3f);
            EXPECT_NEAR(v.position.y, 50 + v.uv.y * 100, 1e-3f);
        }
    }
}

TEST(ImageFillTest, RadialFillsCoverTheWedgeOfTheirAngle) {
    ui::DrawCommand square = ImageCommand(FillMethod::Radial360, 0.25f);
    // Moving the two right corners to x = 200 leaves a 100 x 100 square, where equal angles at the
    // centre give areas that are easy to work out.
    square.corners[2] = {200, 150};
    square.corners[3] = {200, 50};
    struct Case {
        FillMethod method;
        float amount;
        float share;
    };
    // Shares of the square. Radial180 at 0.25 turns 45 degrees about the middle of an edge, which
    // cuts a triangle with legs 0.5 and 0.5: 0.125. Radial90 at 0.25 turns 22.5 degrees about a
    // corner, a triangle with legs 1 and tan(22.5°), about 0.207. At 0.5 its sweep reaches the
    // diagonal, so it covers half.
    const Case cases[] = {
        {FillMethod::Radial360, 0.25f, 0.25f},
        {FillMethod::Radial360, 0.125f, 0.125f},
        {FillMethod::Radial360, 0.75f, 0.75f},
        {FillMethod::Radial180, 0.5f, 0.5f},
        {FillMethod::Radial180, 0.25f, 0.125f},
        {FillMethod::Radial90, 0.5f, 0.5f},
        {FillMethod::Radial90, 0.25f, 0.5f * std::tan(3.14159265f / 8)},
    };
    std::vector<FillVertex> fan;
    for (const Case& c : cases) {
        square.fillMethod = c.method;
        square.fillAmount = c.amount;
        // The square looks the same from each side and in a mirror, so neither origin nor
        // direction may change the area.
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                square.fillOrigin = origin;
                square.fillClockwise = clockwise;
                BuildImagePolygon(square, fan);
                EXPECT_NEAR(Area(fan), 10000.0f * c.share, 0.5f)
                    << "method " << static_cast<int>(c.method) << ", amount " << c.amount
                    << ", origin " << origin << ", clockwise " << clockwise;
            }
        }
    }
}

TEST(ImageFillTest, TheSweepStartsAtItsOriginAndTurnsTheWayAsked) {
    std::vector<FillVertex> fan;
    // From the bottom, a quarter clockwise (y up) is the bottom-left quarter.
    BuildImagePolygon(ImageCommand(FillMethod::Radial360, 0.25f, 0, true), fan);
    const glm::vec2 clockwise = Centroid(fan);
    // The image's centre is (200, 100), so comparing with it tells which quarter is covered.
    EXPECT_LT(clockwise.x, 200);
    EXPECT_LT(clockwise.y, 100);
    BuildImagePolygon(ImageCommand(FillMethod::Radial360, 0.25f, 0, false), fan);
    const glm::vec2 counter = Centroid(fan);
    EXPECT_GT(counter.x, 200);
    EXPECT_LT(counter.y, 100);
    // From the right, filling leftwards.
    BuildImagePolygon(ImageCommand(FillMethod::Horizontal, 0.5f, 1), fan);
    // The filled half spans x = 200 to 300, with its centre at 250.
    EXPECT_GT(Centroid(fan).x, 200);
}

TEST(ImageFillTest, NothingShowsAtZeroAndAnUnfilledImageIsWhole) {
    std::vector<FillVertex> fan;
    BuildImagePolygon(ImageCommand(FillMethod::Radial360, 0.0f), fan);
    EXPECT_TRUE(fan.empty());
    BuildImagePolygon(ImageCommand(FillMethod::Horizontal, -3.0f), fan);
    EXPECT_TRUE(fan.empty());
    // NaN fails every ordered comparison, so a range check alone can let it through. It has to
    // count as no fill.
    BuildImagePolygon(ImageCommand(FillMethod::Vertical, NAN), fan);
    EXPECT_TRUE(fan.empty());
    // An amount above 1 fills the whole image, even with an origin beyond the four sides.
    BuildImagePolygon(ImageCommand(FillMethod::Radial90, 7.0f, 9), fan);
    EXPECT_NEAR(Area(fan), 20000.0f, 1.0f);

    ui::DrawCommand whole = ImageCommand(FillMethod::Radial360, 0.1f);
    // With filled off, the amount of 0.1 must have no effect.
    whole.filled = false;
    BuildImagePolygon(whole, fan);
    EXPECT_NEAR(Area(fan), 20000.0f, 1e-3f);
}

TEST(ImageFillTest, ATurnedImageFillsInItsOwnFrame) {
    ui::DrawCommand turned;
    // The 200 x 100 image stood on its left edge: its bottom runs up the screen.
    turned.corners[0] = {0, 0};
    // Corners 0 to 3 are the image's bottom edge, here running from (0, 0) up to (0, 200).
    turned.corners[1] = {-100, 0};
    turned.corners[2] = {-100, 200};
    turned.corners[3] = {0, 200};
    turned.filled = true;
    turned.fillMethod = FillMethod::Horizontal;
    turned.fillAmount = 0.25f;
    std::vector<FillVertex> fan;
    BuildImagePolygon(turned, fan);
    // A quarter of the 200 long side is 50, times the 100 wide side is 5000. The fill must stop at
    // y = 50 because it follows the image's own bottom edge, not the screen's horizontal.
    EXPECT_NEAR(Area(fan), 5000.0f, 1e-2f);
    for (const FillVertex& v : fan) {
        EXPECT_LE(v.position.y, 50.0f + 1e-3f);
    }
}

}  // namespace
}  // namespace engine
