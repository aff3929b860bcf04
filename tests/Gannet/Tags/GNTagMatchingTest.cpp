#include "Gannet/Tags/GNTagMatching.h"

#include <gtest/gtest.h>

#include <vector>

namespace Gannet {
namespace {

const GNTag cash("cash", "Items/Cash");
const GNTag cashRenamed("cash", "Old/Money");
const GNTag trash("trash", "Items/Trash");
const std::vector<GNTag> none;
// Typed nulls: a bare nullptr would fit either overload.
const GNTag* const missingTag = nullptr;
const std::vector<GNTag>* const missingSet = nullptr;
const std::vector<GNTag> cashOnly{cash};
const std::vector<GNTag> trashOnly{trash};
const std::vector<GNTag> both{trash, cash};

TEST(GNTagMatching, TagAgainstTag) {
    EXPECT_TRUE(HasTag(missingTag, missingTag));
    EXPECT_TRUE(HasTag(missingTag, &cash));
    EXPECT_FALSE(HasTag(&cash, missingTag));
    EXPECT_TRUE(HasTag(&cash, &cashRenamed));  // by id, whatever the names
    EXPECT_FALSE(HasTag(&cash, &trash));
}

TEST(GNTagMatching, TagAgainstSet) {
    EXPECT_TRUE(HasTag(missingTag, &none));
    EXPECT_FALSE(HasTag(&cash, missingSet));
    EXPECT_FALSE(HasTag(&cash, &none));
    EXPECT_FALSE(HasTag(&cash, &trashOnly));
    EXPECT_TRUE(HasTag(&cash, &both));
}

TEST(GNTagMatching, SetAgainstTag) {
    // An entity without tags matches every tag asked of it.
    EXPECT_TRUE(HasTag(missingSet, &cash));
    EXPECT_TRUE(HasTag(&none, &cash));
    EXPECT_TRUE(HasTag(&none, missingTag));
    EXPECT_FALSE(HasTag(&cashOnly, missingTag));
    EXPECT_FALSE(HasTag(&trashOnly, &cash));
    EXPECT_TRUE(HasTag(&both, &cashRenamed));
}

TEST(GNTagMatching, SetAgainstSet) {
    // A zone with an empty accepted set accepts every item; a set never matches an empty one.
    EXPECT_TRUE(HasTag(&none, &none));
    EXPECT_TRUE(HasTag(missingSet, &cashOnly));
    EXPECT_FALSE(HasTag(&cashOnly, &none));
    EXPECT_FALSE(HasTag(&cashOnly, missingSet));
    EXPECT_FALSE(HasTag(&cashOnly, &trashOnly));
    EXPECT_TRUE(HasTag(&both, &cashOnly));
    EXPECT_TRUE(HasTag(&cashOnly, &both));
}

}  // namespace
}  // namespace Gannet
