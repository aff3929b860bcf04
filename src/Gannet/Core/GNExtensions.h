#pragma once
// Small helpers the framework and the game share: set union, distances on the ground plane and
// centre points, turning to face a point on the ground, URL escaping, short texts for numbers
// and times, stepped random values and shuffling.

#include "Engine/Core/Random.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}  // namespace engine

namespace Gannet {

/// Adds every member of `range` that `set` lacks; returns `set`.
template <class Set, std::ranges::input_range Range>
requires requires(Set& set, std::ranges::range_reference_t<const Range> item) {
    set.insert(item);
}
Set& AddRange(Set& set, const Range& range) {
    for (const auto& item : range) {
        set.insert(item);
    }
    return set;
}

/// The distance between the points seen from above (x and z only).
float DistanceXZ(const glm::vec3& a, const glm::vec3& b);

/// The mean of the points. Throws std::invalid_argument for none.
glm::vec3 GetCenterPoint(std::span<const glm::vec3> positions);
/// The mean of the transforms' world positions. Throws std::invalid_argument for none or a
/// null transform.
glm::vec3 GetCenterPoint(std::span<engine::Transform* const> transforms);

/// Turns the transform about the world up axis to face `target` seen from above; a target
/// straight above or below gives the identity rotation.
void LookAtY(engine::Transform& transform, const glm::vec3& target);

/// The text escaped for a URL: letters, digits and "-_.~" kept, every other byte as %XX with
/// upper-case hex, and spaces as %20.
std::string MyEscapeURL(std::string_view url);

/// A short text for an amount: "9,999", "12.3k", "100k", "1.25M", "123.5M" (separators of the
/// number culture).
std::string FormatNumber(int num);

/// "01h 02m 05s" with hours, else "5s" below a minute and "01m 05s" from one on (minutes not
/// capped). Whole seconds, truncated towards zero. Throws std::invalid_argument for a time that
/// is not finite or does not fit a whole number of seconds.
std::string FormatTime(float time, bool hourInclude);

/// A random multiple of `step`: k * step for a whole k with min/step <= k < max/step (each bound
/// truncated towards zero); min/step when the range is empty. Throws std::invalid_argument for a
/// zero or non-finite step, or bounds whose quotient does not fit a whole number.
float GetRandomFloatWithStep(float min, float max, float step, engine::Random& random);

/// Shuffles the list in place and returns it: from the last place down to the second, each
/// item swaps with one of the places before it, never itself, so two items always swap.
template <std::ranges::random_access_range List>
requires std::ranges::sized_range<List> List& Shuffle(List& list, engine::Random& random) {
    const auto begin = std::ranges::begin(list);
    for (int i = static_cast<int>(std::ranges::size(list)) - 1; i >= 1; --i) {
        std::ranges::iter_swap(begin + i, begin + random.Range(0, i));
    }
    return list;
}

}  // namespace Gannet
