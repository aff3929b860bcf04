/*
 * Builds the outline of the part of a UI image that its fill settings leave visible. The shape is
 * worked out in the unit square, where x and y double as texture coordinates, and OnImage then
 * places each point on the image's actual corners. Partial fills therefore crop the picture rather
 * than squeeze it. BuildImagePolygon checks the amount and origin, then emits a rectangle for
 * straight fills or hands over to AddRadial. Either result can be read as a triangle fan around
 * its first point.
 */
#include "Engine/Render/ImageFill.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using ui::FillMethod;

constexpr float kPi = glm::pi<float>();
constexpr float kTwoPi = glm::two_pi<float>();
constexpr std::array<glm::vec2, 4> kUnitCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// The point on the image of the unit-square coordinates `uv` (corners: bottom-left, top-left,
// top-right, bottom-right), so that rotated and sheared rectangles fill the same way.
glm::vec2 OnImage(const ui::DrawCommand& command, glm::vec2 uv) {
    const glm::vec2* c = command.corners;
    // Blends along the bottom and top edges by x, then between them by y: (1, 0) gives corner 3
    // and (0, 1) gives corner 1.
    const glm::vec2 bottom = glm::mix(c[0], c[3], uv.x);
    const glm::vec2 top = glm::mix(c[1], c[2], uv.x);
    return glm::mix(bottom, top, uv.y);
}

void Add(const ui::DrawCommand& command, glm::vec2 uv, std::vector<FillVertex>& out) {
    out.push_back({OnImage(command, uv), uv});
}

void AddRectangle(const ui::DrawCommand& command, glm::vec2 low, glm::vec2 high,
                  std::vector<FillVertex>& out) {
    Add(command, low, out);
    Add(command, {high.x, low.y}, out);
    Add(command, high, out);
    Add(command, {low.x, high.y}, out);
}

// Where the ray from `pivot` at `angle` leaves the unit square.
glm::vec2 LeaveSquare(glm::vec2 pivot, float angle) {
    // A unit vector, so at least one axis passes the thresholds below and `distance` is always
    // replaced. From (0.5, 0.5) at angle 0 only x counts: the distance is 0.5 and the exit point
    // (1, 0.5).
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    float distance = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // Near-zero components are ignored because float cosines are not exact. The cosine of a
        // quarter turn comes out slightly negative, and from a pivot at x = 0 it would give
        // distance 0 and collapse the point onto the pivot.
        if (direction[axis] > 1e-6f) {
            distance = std::min(distance, (1.0f - pivot[axis]) / direction[axis]);
        } else if (direction[axis] < -1e-6f) {
            distance = std::min(distance, -pivot[axis] / direction[axis]);
        }
    }
    return glm::clamp(pivot + direction * distance, glm::vec2(0.0f), glm::vec2(1.0f));
}

struct Sweep {
    glm::vec2 pivot;
    float low;  // the range of angles the full fill covers, counter-clockwise from low
    float range;
};

// `origin` indexes tables of four, so it has to be 0..3, which BuildImagePolygon ensures. The
// angles of each entry cover exactly the directions that lead from the pivot into the square:
// origin 1 of Radial90 pivots at (0, 1) and sweeps from -90 to 0 degrees.
Sweep RadialSweep(FillMethod method, int origin) {
    constexpr float kQuarter = kPi * 0.5f;
    switch (method) {
        case FillMethod::Radial90: {
            constexpr std::array<glm::vec2, 4> pivots{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            constexpr std::array<float, 4> lows{0.0f, -kQuarter, kPi, kQuarter};
            return {pivots[static_cast<std::size_t>(origin)],
                    lows[static_cast<std::size_t>(origin)], kQuarter};
        }
        case FillMethod::Radial180: {
            constexpr std::array<glm::vec2, 4> pivots{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
            constexpr std::array<float, 4> lows{0.0f, -kQuarter, kPi, kQuarter};
            return {pivots[static_cast<std::size_t>(origin)],
                    lows[static_cast<std::size_t>(origin)], kPi};
        }
        default: {
            constexpr std::array<float, 4> starts{-kQuarter, 0.0f, kQuarter, kPi};
            return {{0.5f, 0.5f}, starts[static_cast<std::size_t>(origin)], kTwoPi};
        }
    }
}

void AddRadial(const ui::DrawCommand& command, int origin, float amount,
               std::vector<FillVertex>& out) {
    const Sweep sweep = RadialSweep(command.fillMethod, origin);
    // Clockwise (decreasing angles, y up) from the high end, otherwise from the low end.
    const float direction = command.fillClockwise ? -1.0f : 1.0f;
    // Half a clockwise Radial360 from origin 2 starts at 90 + 360 = 450 degrees and sweeps 180.
    // Corners (1, 1) and (1, 0) lie 45 and 135 degrees along it, the other two beyond 180. The
    // outline is the centre, (0.5, 1), (1, 1), (1, 0), (0.5, 0): the right half.
    const float start = command.fillClockwise ? sweep.low + sweep.range : sweep.low;
    const float swept = sweep.range * amount;

    Add(command, sweep.pivot, out);
    Add(command, LeaveSquare(sweep.pivot, start), out);
    // The square's corners inside the swept wedge, in the order the sweep meets them.
    std::array<std::pair<float, glm::vec2>, 4> corners{};
    int cornerCount = 0;
    for (const glm::vec2& corner : kUnitCorners) {
        const glm::vec2 offset = corner - sweep.pivot;
        // A corner that is itself the pivot has no direction and is already the first point.
        if (glm::dot(offset, offset) < 1e-12f) {
            continue;
        }
        float along = (std::atan2(offset.y, offset.x) - start) * direction;
        // fmod keeps the sign of its argument, so a turn is added and the remainder taken again to
        // land in 0..360 degrees.
        along = std::fmod(std::fmod(along, kTwoPi) + kTwoPi, kTwoPi);
        // Corners on either edge of the wedge are left out, because LeaveSquare already produces
        // those points.
        if (along > 1e-5f && along < swept - 1e-5f) {
            corners[static_cast<std::size_t>(cornerCount++)] = {along, corner};
        }
    }
    // At most four: an insertion sort.
    for (int i = 1; i < cornerCount; ++i) {
        for (int j = i; j > 0 && corners[static_cast<std::size_t>(j)].first <
                                     corners[static_cast<std::size_t>(j - 1)].first;
             --j) {
            std::swap(corners[static_cast<std::size_t>(j)],
                      corners[static_cast<std::size_t>(j - 1)]);
        }
    }
    for (int i = 0; i < cornerCount; ++i) {
        Add(command, corners[static_cast<std::size_t>(i)].second, out);
    }
    // For a full Radial360 this meets the starting point again, which closes the fan.
    Add(command, LeaveSquare(sweep.pivot, start + direction * swept), out);
}

}  // namespace

void BuildImagePolygon(const ui::DrawCommand& command, std::vector<FillVertex>& out) {
    // The caller's vector is replaced, not appended to; an empty result means there is nothing to
    // draw.
    out.clear();
    if (!command.filled) {
        AddRectangle(command, {0, 0}, {1, 1}, out);
        return;
    }
    const float amount =
        std::isfinite(command.fillAmount) ? std::clamp(command.fillAmount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f) {
        return;
    }
    switch (command.fillMethod) {
        case FillMethod::Horizontal: {
            const bool fromRight = command.fillOrigin == 1;
            // An amount of 0.25 covers x from 0 to 0.25, or from 0.75 to 1 when filling from the
            // right. An origin other than 1 means left.
            AddRectangle(command, {fromRight ? 1 - amount : 0, 0}, {fromRight ? 1 : amount, 1},
                         out);
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = command.fillOrigin == 1;
            AddRectangle(command, {0, fromTop ? 1 - amount : 0}, {1, fromTop ? 1 : amount}, out);
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            AddRadial(command,
                      command.fillOrigin >= 0 && command.fillOrigin < 4 ? command.fillOrigin : 0,
                      amount, out);
            return;
    }
}

}  // namespace engine
