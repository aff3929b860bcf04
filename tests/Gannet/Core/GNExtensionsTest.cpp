/*
 * Checks the small helpers for sets, positions, facing, URL escaping, number and time texts,
 * stepped random values and shuffling. Most expectations are worked examples at the edges, where
 * rounding, truncation or a missing direction decides the result. Transform helpers run on objects
 * in a bare scene graph, and the random ones take an explicitly seeded generator so that a failure
 * can be repeated.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Gannet/Core/GNExtensions.h"
#include "Gannet/Core/GNNumberFormat.h"
#include "Support/ExpectNear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Gannet {
namespace {

using test_support::ExpectNear;
using test_support::kTolerance;

// A bare scene graph for the helpers that work on transforms.
class GNExtensionsTest : public ::testing::Test {
protected:
    // The culture is shared by the whole process, so a test that swaps the separators must not
    // pass them on to the next one.
    void TearDown() override { GNNumberFormat::SetCulture(GNNumberCulture{}); }

    engine::ComponentRegistry registry;
    engine::Time time;
    engine::Random random{11};
    engine::Routines routines{time};
    engine::SceneGraph graph{{registry, time, random, routines}};
};

TEST_F(GNExtensionsTest, AddRangeAddsTheMissingMembers) {
    std::set<int> set{1, 2};
    const std::vector<int> more{2, 3, 3};
    std::set<int>& result = AddRange(set, more);
    // The helper returns the set it was given, not a copy, so calls can be chained.
    EXPECT_EQ(&result, &set);
    EXPECT_EQ(set, (std::set<int>{1, 2, 3}));
}

TEST_F(GNExtensionsTest, DistanceXZIgnoresHeight) {
    // The ground offsets are 3 and 4, giving 5; the height difference of 12 is left out.
    EXPECT_FLOAT_EQ(DistanceXZ({0, 5, 0}, {3, -7, 4}), 5.0f);
    EXPECT_FLOAT_EQ(DistanceXZ({1, 0, 1}, {1, 9, 1}), 0.0f);
}

TEST_F(GNExtensionsTest, CenterPointIsTheMeanOfWorldPositions) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {4, 2, 0}, {2, 4, 6}};
    ExpectNear(GetCenterPoint(points), {2, 2, 2});
    EXPECT_THROW(GetCenterPoint(std::span<const glm::vec3>()), std::invalid_argument);

    engine::GameObject& parent = graph.CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    engine::GameObject& child = graph.CreateObject("Child", &parent.transform());
    child.transform().SetLocalPosition({2, 0, 0});
    engine::GameObject& other = graph.CreateObject("Other");
    other.transform().SetPosition({0, 0, 4});
    const std::vector<engine::Transform*> transforms{&child.transform(), &other.transform()};
    // The child stands at x = 10 + 2 = 12 in the world, so the mean is (12 + 0) / 2 = 6. Using its
    // local position would give 1.
    ExpectNear(GetCenterPoint(transforms), {6, 0, 2});

    const std::vector<engine::Transform*> withNull{&other.transform(), nullptr};
    // A null entry is refused, not skipped, since skipping it would quietly shift the mean. An
    // empty list has no mean and is refused as well.
    EXPECT_THROW(GetCenterPoint(withNull), std::invalid_argument);
    EXPECT_THROW(GetCenterPoint(std::span<engine::Transform* const>()), std::invalid_argument);
}

TEST_F(GNExtensionsTest, LookAtYFacesTheTargetOnTheGround) {
    engine::GameObject& parent = graph.CreateObject("Parent");
    // The parent is turned and tilted so that a rotation written in local space by mistake would
    // show up in the walker's forward and up directions.
    parent.transform().SetRotation(engine::QuatFromEulerDegrees({0, 45, 20}));
    engine::GameObject& walker = graph.CreateObject("Walker", &parent.transform());
    walker.transform().SetPosition({1, 0, 1});

    // The offset to the target is (0, 5, 4); without its height only +z is left, and the walker
    // stays upright.
    LookAtY(walker.transform(), {1, 5, 5});
    ExpectNear(walker.transform().forward(), {0, 0, 1});
    ExpectNear(walker.transform().up(), {0, 1, 0});

    LookAtY(walker.transform(), {-3, -2, 1});
    ExpectNear(walker.transform().forward(), {-1, 0, 0});
    ExpectNear(walker.transform().up(), {0, 1, 0});

    // The target is straight overhead, so no ground direction remains. The walker then faces +z
    // and does not keep its earlier -x.
    LookAtY(walker.transform(), {1, 9, 1});
    ExpectNear(walker.transform().forward(), {0, 0, 1});
}

TEST_F(GNExtensionsTest, MyEscapeURLKeepsUnreservedAndEscapesTheRest) {
    // A space becomes %20 and not a plus sign, so a real plus has to be escaped as %2B to stay
    // distinct.
    EXPECT_EQ(MyEscapeURL("a b+c/d~e_f.g-h"), "a%20b%2Bc%2Fd~e_f.g-h");
    EXPECT_EQ(MyEscapeURL("key=v&x?#%"), "key%3Dv%26x%3F%23%25");
    // Escaping works byte by byte: the two UTF-8 bytes of one letter give two escapes, and the
    // newline keeps its leading zero.
    EXPECT_EQ(MyEscapeURL("\xC3\xA9\n"), "%C3%A9%0A");
    EXPECT_EQ(MyEscapeURL(""), "");
}

TEST_F(GNExtensionsTest, FormatNumberShortensLargeAmounts) {
    // Below 10,000 the digits are grouped. From there k or M is used with up to two decimals, or
    // one once the shortened value reaches 100: 12345 gives 12.35k, 150050 gives 150.1k. The
    // suffix is chosen before rounding, so 999999 becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {
        {-12345, "-12,345"},  {-5, "-5"},         {0, "0"},
        {9999, "9,999"},      {10000, "10k"},     {12300, "12.3k"},
        {12345, "12.35k"},    {99999, "100k"},    {100000, "100k"},
        {150050, "150.1k"},   {999999, "1000k"},  {1000000, "1M"},
        {1234567, "1.23M"},   {99999999, "100M"}, {123456789, "123.5M"},
        {INT_MAX, "2147.5M"},
    };
    for (const auto& [num, expected] : cases) {
        EXPECT_EQ(FormatNumber(num), expected) << num;
    }
}

TEST_F(GNExtensionsTest, FormatNumberUsesTheCultureSeparators) {
    GNNumberCulture culture;
    culture.groupSeparator = ".";
    culture.decimalSeparator = ",";
    GNNumberFormat::SetCulture(culture);
    EXPECT_EQ(FormatNumber(9999), "9.999");
    EXPECT_EQ(FormatNumber(12300), "12,3k");
}

TEST_F(GNExtensionsTest, FormatTimeWritesWholeSeconds) {
    struct Case {
        float time;
        bool hours;
        const char* expected;
    };
    // Fractions are cut towards zero, so 59.99 gives 59s and -3.5 gives -3s. Without hours the
    // minutes run past 60: 3725 = 62 * 60 + 5. With hours, they run past 24: 90061 = 25 * 3600 +
    // 61.
    const Case cases[] = {
        {5.0f, false, "5s"},         {10.9f, false, "10s"},
        {11.0f, false, "11s"},       {59.99f, false, "59s"},
        {65.0f, false, "01m 05s"},   {3725.0f, false, "62m 05s"},
        {-3.5f, false, "-3s"},       {3725.0f, true, "01h 02m 05s"},
        {0.0f, true, "00h 00m 00s"}, {90061.0f, true, "25h 01m 01s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTime(c.time, c.hours), c.expected) << c.time << (c.hours ? " with" : "");
    }
    // Neither NaN nor 1e20 can be held as a whole number of seconds in a 64-bit integer, so both
    // are refused before any conversion.
    EXPECT_THROW(FormatTime(std::numeric_limits<float>::quiet_NaN(), false), std::invalid_argument);
    EXPECT_THROW(FormatTime(1e20f, true), std::invalid_argument);
}

TEST_F(GNExtensionsTest, RandomFloatWithStepStaysOnStepsBelowMax) {
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) {
        // 1.0 and 3.0 are steps 2 and 6, and the upper one is left out, so steps 2 to 5 give 1.0
        // to 2.5. Multiples of 0.5 are exact in a float, which makes the set comparison reliable.
        seen.insert(GetRandomFloatWithStep(1.0f, 3.0f, 0.5f, random));
    }
    EXPECT_EQ(seen, (std::set<float>{1.0f, 1.5f, 2.0f, 2.5f}));

    seen.clear();
    for (int i = 0; i < 400; ++i) {
        // Steps are counted from zero and not from the minimum, so the results are -2, -1 and 0
        // times 0.5, and -1.1 itself is not returned.
        seen.insert(GetRandomFloatWithStep(-1.1f, 0.9f, 0.5f, random));
    }
    // -2.2 and 1.8 truncate towards zero to -2 and 1.
    EXPECT_EQ(seen, (std::set<float>{-1.0f, -0.5f, 0.0f}));

    // Both ends are step 4, an empty range, and the result is the minimum, 4 * 0.5 = 2.
    EXPECT_FLOAT_EQ(GetRandomFloatWithStep(2.0f, 2.0f, 0.5f, random), 2.0f);
    EXPECT_THROW(GetRandomFloatWithStep(0.0f, 1.0f, 0.0f, random), std::invalid_argument);
    // The quotient of about 1e40 is beyond the largest float, about 3.4e38, so there is no usable
    // step number.
    EXPECT_THROW(GetRandomFloatWithStep(0.0f, 1e30f, 1e-10f, random), std::invalid_argument);
}

TEST_F(GNExtensionsTest, ShuffleOfTwoItemsAlwaysSwaps) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random seeded(seed);
        std::vector<std::string> pair{"a", "b"};
        EXPECT_EQ(&Shuffle(pair, seeded), &pair);
        // An item may not be swapped with itself, which leaves one possible order for two items
        // whatever the seed. A shuffle that allows it would keep the pair as it was for some
        // seeds.
        EXPECT_EQ(pair, (std::vector<std::string>{"b", "a"})) << "seed " << seed;
    }
}

TEST_F(GNExtensionsTest, ShuffleOfManyItemsIsAPermutation) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) {
        original[static_cast<std::size_t>(i)] = i;
    }
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 10; ++round) {
        std::vector<int> list = original;
        Shuffle(list, random);
        // Never swapping a place with itself makes one cycle through all items: none stays.
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_NE(list[i], original[i]) << "place " << i;
        }
        // Stored before the sort below, which destroys the shuffled order in order to show that no
        // item was lost or doubled.
        orders.insert(list);
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, original);
    }
    // Rules out a shuffle that yields the same order in each round, which the checks inside the
    // loop would accept.
    EXPECT_GT(orders.size(), 1u);

    std::vector<int> empty;
    std::vector<int> single{7};
    // With no item or just one there is no other place to swap with, so the list has to come back
    // unchanged.
    Shuffle(empty, random);
    Shuffle(single, random);
    EXPECT_EQ(single, std::vector<int>{7});
}

}  // namespace
}  // namespace Gannet
