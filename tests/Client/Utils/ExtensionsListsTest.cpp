/*
 * Checks the list helpers on small lists of entity handles, with attention to empty input and
 * searches without a match. The fixture's lists are const and shared by the tests; a test that
 * writes makes its own copy. Searches for a value answer with a default-built one when nothing
 * fits, and searches for an index with -1. The last tests cover keys by position and the choice of
 * the fullest and emptiest column.
 */
#include "Client/Objects/StackContent.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/PackedEntity.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Client::Extensions {
namespace {

using engine::ecs::PackedEntity;

// What the value searches return when nothing matches. Callers have to compare with it, as no
// error is raised.
const PackedEntity kNoEntity{};

class ExtensionsLists : public ::testing::Test {
protected:
    static bool IsOdd(const PackedEntity& handle) { return handle.id % 2 == 1; }
    // Matches none of the handles, which gives the tests a search without a result on a list that
    // isn't empty.
    static bool IsNegative(const PackedEntity& handle) { return handle.id < 0; }

    // Ids 1..5; 1, 3 and 5 odd.
    const std::vector<PackedEntity> handles{{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 3}};
    const std::vector<PackedEntity> empty{};
};

// On an empty list "all" is true and "any" is false, so a caller that needs at least one element
// must check for that itself.
TEST_F(ExtensionsLists, AllAndAnyOnEmptyAndMixedLists) {
    EXPECT_TRUE(AllValue(empty, IsOdd));
    EXPECT_FALSE(AnyValue(empty, IsOdd));
    EXPECT_FALSE(ExistValue(empty, IsOdd));
    EXPECT_FALSE(AllValue(handles, IsOdd));
    EXPECT_TRUE(AnyValue(handles, IsOdd));
    EXPECT_TRUE(ExistValue(handles, IsOdd));
    EXPECT_TRUE(AllValue(handles, [](const PackedEntity& h) { return h.gen > 0; }));
    EXPECT_FALSE(AnyValue(handles, IsNegative));
}

TEST_F(ExtensionsLists, CountsMatchesAndElementsOfAllInnerLists) {
    EXPECT_EQ(CountValue(handles, IsOdd), 3);
    EXPECT_EQ(CountValue(empty, IsOdd), 0);
    // Inner lists of 2, 0 and 1 elements add up to 3; the empty one in the middle must not end the
    // count.
    const std::vector<std::vector<StackContent>> columns{
        {StackContent({1, 1}, {}), StackContent({2, 1}, {})}, {}, {StackContent({3, 1}, {})}};
    EXPECT_EQ(CountValue(columns), 3);
    EXPECT_EQ(CountValue(std::vector<std::vector<int>>{}), 0);
}

// Without a condition these give the ends of the list. With one, FirstValue searches from the
// front (id > 1 gives 2) and LastValue gives the match nearest the end (id < 5 gives 4).
TEST_F(ExtensionsLists, FirstAndLastGiveTheDefaultHandleWhenNothingMatches) {
    EXPECT_EQ(FirstValue(handles), (PackedEntity{1, 1}));
    EXPECT_EQ(LastValue(handles), (PackedEntity{5, 3}));
    EXPECT_EQ(FirstValue(handles, [](const PackedEntity& h) { return h.id > 1; }),
              (PackedEntity{2, 1}));
    EXPECT_EQ(LastValue(handles, [](const PackedEntity& h) { return h.id < 5; }),
              (PackedEntity{4, 1}));
    EXPECT_EQ(FindValue(handles, IsOdd), (PackedEntity{1, 1}));

    EXPECT_EQ(FirstValue(empty), kNoEntity);
    EXPECT_EQ(LastValue(empty), kNoEntity);
    EXPECT_EQ(FirstValue(handles, IsNegative), kNoEntity);
    EXPECT_EQ(LastValue(handles, IsNegative), kNoEntity);
    EXPECT_EQ(FindValue(handles, IsNegative), kNoEntity);
}

// Indices count from 0 in both directions: the last odd id, 5, is at index 4, and the last even
// id, 4, at index 3.
TEST_F(ExtensionsLists, IndicesOfFirstAndLastMatchOrMinusOne) {
    EXPECT_EQ(FindIndexValue(handles, IsOdd), 0);
    EXPECT_EQ(LastIndexValue(handles, IsOdd), 4);
    const auto even = [](const PackedEntity& h) { return h.id % 2 == 0; };
    EXPECT_EQ(FindIndexValue(handles, even), 1);
    EXPECT_EQ(LastIndexValue(handles, even), 3);
    EXPECT_EQ(FindIndexValue(handles, IsNegative), -1);
    EXPECT_EQ(LastIndexValue(handles, IsNegative), -1);
    EXPECT_EQ(LastIndexValue(empty, IsOdd), -1);
}

// The two split the list between them: odd ids 1, 3, 5 and the remaining 2, 4. RemoveAllValue
// returns the remainder as a new list and doesn't shrink the one passed in.
TEST_F(ExtensionsLists, FindAllAndRemoveAllKeepOrderAndLeaveTheInput) {
    const std::vector<PackedEntity> before = handles;
    EXPECT_EQ(FindAllValue(handles, IsOdd), (std::vector<PackedEntity>{{1, 1}, {3, 2}, {5, 3}}));
    EXPECT_EQ(RemoveAllValue(handles, IsOdd), (std::vector<PackedEntity>{{2, 1}, {4, 1}}));
    EXPECT_EQ(handles, before);
    EXPECT_TRUE(RemoveAllValue(empty, IsOdd).empty());
}

TEST_F(ExtensionsLists, ForAllVisitsInOrderAndMayWrite) {
    std::vector<int> ids;
    ForAllValue(handles, [&ids](const PackedEntity& h) { ids.push_back(h.id); });
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));

    std::vector<PackedEntity> writable = handles;
    // Taking the handle by reference lets the action change the elements in place, which the check
    // below sees in the same list.
    ForAllValue(writable, [](PackedEntity& h) { h.gen = 0; });
    EXPECT_TRUE(AllValue(writable, [](const PackedEntity& h) { return h.gen == 0; }));
}

TEST_F(ExtensionsLists, ToListCopiesASpan) {
    // Starts at the second handle and spans two, so the copy must hold ids 2 and 3.
    const std::span<const PackedEntity> middle(handles.data() + 1, 2);
    EXPECT_EQ(ToListValue(middle), (std::vector<PackedEntity>{{2, 1}, {3, 2}}));
}

// The index follows the container's own iteration order. The vector of pairs keeps insertion
// order, so index 0 is "b"; the map sorts its keys, so index 0 is "a".
TEST_F(ExtensionsLists, GetKeyByIdFollowsTheDictionaryOrder) {
    const std::vector<std::pair<std::string, int>> inserted{{"b", 1}, {"a", 2}, {"c", 3}};
    EXPECT_EQ(GetKeyById(inserted, 0), "b");
    EXPECT_EQ(GetKeyById(inserted, 2), "c");
    const std::map<std::string, int> sorted(inserted.begin(), inserted.end());
    EXPECT_EQ(GetKeyById(sorted, 0), "a");
    // An index past the end or below 0 gives a default-built key. For int keys that is 0, which
    // can't be told from a real key 0.
    EXPECT_EQ(GetKeyById(sorted, 3), "");
    EXPECT_EQ(GetKeyById(sorted, -1), "");
    EXPECT_EQ(GetKeyById(std::map<int, int>{}, 0), 0);
}

TEST_F(ExtensionsLists, FullestAndEmptiestColumn) {
    // Ties go to the first column: {2, 5, 5} has its fullest at 1, and {3, 1, 1} its emptiest at
    // 1. No columns give 0 for the fullest but -1 for the emptiest, so a fullest index of 0
    // doesn't prove that a column exists. A column counts as emptiest only below 99999 elements,
    // hence -1 for {99999}.
    const struct {
        std::vector<std::size_t> counts;
        int fullest;
        int emptiest;
    } cases[] = {
        {{}, 0, -1},    {{0, 0}, 0, 0},   {{3, 1, 1}, 0, 1},          {{2, 5, 5}, 1, 0},
        {{3, 3}, 0, 0}, {{99999}, 0, -1}, {{99999, 100000, 4}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts));
        std::vector<std::vector<int>> lists;
        for (const std::size_t count : c.counts) {
            lists.emplace_back(count);
        }
        EXPECT_EQ(GetIndexWithMaxCount(lists), c.fullest);
        EXPECT_EQ(GetIndexWithMinCount(lists), c.emptiest);
    }
}

}  // namespace
}  // namespace Client::Extensions
