/*
 * Tests that the comparer treats authorings as equal when their component type is the same, and
 * handles null pointers.
 */
#include "Gannet/ECS/GNAuthoringsComparer.h"
#include "Gannet/ECS/GNComponent.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Gannet {
namespace {

struct Heat {
    float degrees = 0.0f;
};
struct Light {};

TEST(GNAuthoringsComparer, AuthoringsOfOneComponentTypeAreEqual) {
    const GNComponent<Heat> warm;
    GNComponent<Heat> hot;
    hot.degrees = 90.0f;
    const GNComponent<Light> lamp;
    const GNAuthoringsComparer same;

    EXPECT_TRUE(same(&warm, &hot)) << "whatever their values";
    EXPECT_FALSE(same(&warm, &lamp));
    // The one-argument call is the hash: equal authorings must hash alike, or the set below could
    // keep both.
    EXPECT_EQ(same(&warm), same(&hot));
    EXPECT_TRUE(same(nullptr, nullptr));
    EXPECT_FALSE(same(&warm, nullptr));

    std::unordered_set<const IGNComponent*, GNAuthoringsComparer, GNAuthoringsComparer> types{
        &warm, &hot, &lamp};
    EXPECT_EQ(types.size(), 2u);
}

}  // namespace
}  // namespace Gannet
