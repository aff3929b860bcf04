/*
 * Checks that a stack entry is compared by its entity handle and not by its position, so a column
 * can drop an entry when only the handle is known.
 */
#include "Client/Objects/StackContent.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Client {
namespace {

using engine::ecs::PackedEntity;

TEST(StackContent, EqualByHandleWhateverThePosition) {
    const StackContent resting({4, 2}, {0.0f, 1.5f, 0.0f});
    EXPECT_EQ(resting, StackContent({4, 2}, {3.0f, -1.0f, 7.0f}));
    // A difference in either number of the handle is enough, even at the same position.
    EXPECT_NE(resting, StackContent({4, 3}, {0.0f, 1.5f, 0.0f}));
    EXPECT_NE(resting, StackContent({5, 2}, {0.0f, 1.5f, 0.0f}));
}

TEST(StackContent, ColumnRemovesAnEntryByItsHandleAlone) {
    std::vector<StackContent> column{StackContent({1, 1}, {0, 0.5f, 0}),
                                     StackContent({2, 1}, {0, 1.5f, 0}),
                                     StackContent({3, 1}, {0, 2.5f, 0})};
    // The value to erase is given no position of its own, while the stored entry sits at height
    // 1.5.
    EXPECT_EQ(std::erase(column, StackContent({2, 1}, {})), 1u);
    ASSERT_EQ(column.size(), 2u);
    EXPECT_EQ(column[1].StackObject, (PackedEntity{3, 1}));
    EXPECT_EQ(column[1].Position, glm::vec3(0, 2.5f, 0));
}

TEST(StackContent, DefaultHoldsTheEmptyHandle) {
    const StackContent none;
    EXPECT_EQ(none.StackObject, PackedEntity{});
    EXPECT_EQ(none.Position, glm::vec3(0.0f));
}

}  // namespace
}  // namespace Client
