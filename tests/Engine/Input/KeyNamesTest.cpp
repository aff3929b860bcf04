/*
 * Checks that each key below Key::Count survives the trip through its name, and that lower case is
 * refused.
 */
#include "Engine/Input/KeyNames.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyNamesTest, EveryKeyHasANameThatReadsBack) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key);
    }
    EXPECT_FALSE(KeyFromName("w").has_value());
}

}  // namespace
}  // namespace engine
