/*
 * Draws a thousand fresh identifiers and checks the shape and uniqueness of their text, then ties
 * the default-constructed identifier to the empty constants.
 */
#include "Gannet/Core/GNConstants.h"
#include "Gannet/Core/GNGuid.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace Gannet {
namespace {

TEST(GNGuidTest, FreshGuidsAreDistinctVersionFourInTheStandardForm) {
    // Kept apart because they can fail apart: the first set relies on the identifier's own hash
    // and equality, the second on its text form alone.
    std::unordered_set<GNGuid> guids;
    std::unordered_set<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        const GNGuid guid = GNGuid::NewGuid();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u) << text;
        for (std::size_t c = 0; c < text.size(); ++c) {
            if (c == 8 || c == 13 || c == 18 || c == 23) {
                ASSERT_EQ(text[c], '-') << text;
            } else {
                ASSERT_NE(std::string("0123456789abcdef").find(text[c]), std::string::npos) << text;
            }
        }
        // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth,
        // where the two top bits are 10, which leaves only 8, 9, a or b.
        ASSERT_EQ(text[14], '4') << text;
        ASSERT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_FALSE(guid.IsEmpty());
        guids.insert(guid);
        texts.insert(text);
    }
    EXPECT_EQ(guids.size(), 1000u);
    EXPECT_EQ(texts.size(), 1000u);
}

TEST(GNGuidTest, EmptyGuidIsAllZeros) {
    // Checked at compile time, so the constant and IsEmpty() both have to stay constexpr.
    static_assert(GNConstants::EmptyGUID.IsEmpty());
    EXPECT_EQ(GNConstants::EmptyGUID, GNGuid());
    EXPECT_EQ(GNConstants::EmptyGUID.ToString(), GNConstants::EmptyGUIDString);
    EXPECT_EQ(GNConstants::EmptyGUIDString, "00000000-0000-0000-0000-000000000000");
}

}  // namespace
}  // namespace Gannet
