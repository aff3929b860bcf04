/*
 * Pins down what makes two identifiers the same: the id decides, and the name is only a label and
 * the text form. Two derived kinds show where the kind matters too, namely when comparing through
 * a pointer and when filling an identifier from a container. A blank id means no identifier, a
 * state reached by Reset or by an empty container but not by default construction.
 */
#include "Gannet/Core/GNConstants.h"
#include "Gannet/Core/GNType.h"
#include "Gannet/Core/GNTypeContainer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unordered_set>

namespace Gannet {
namespace {

// Two identifier kinds, declared the way the framework's kinds are.
class TestTag : public GNType {
public:
    using GNType::GNType;
};
class TestEvent : public GNType {
public:
    using GNType::GNType;
};

constexpr const char* kCashId = "6f1c2a34-9b7e-4d21-8c55-0a1b2c3d4e5f";

TEST(GNTypeTest, EqualityAndHashFollowTheIdAlone) {
    const TestTag cash(kCashId, "Items/Cash");
    const TestTag renamed(kCashId, "Items/Money");
    const TestTag other("0d9e8f7a-6b5c-4d3e-a2f1-000000000001", "Items/Cash");

    EXPECT_EQ(cash, renamed);
    EXPECT_NE(cash, other);
    EXPECT_EQ(std::hash<TestTag>{}(cash), std::hash<TestTag>{}(renamed));
    // Three go in and two stay, since the renamed tag has the id of the first and counts as its
    // duplicate.
    std::unordered_set<TestTag> tags{cash, renamed, other};
    EXPECT_EQ(tags.size(), 2u);
}

TEST(GNTypeTest, EqualsOfAPointerAlsoComparesTheKinds) {
    const TestTag tag(kCashId, "Items/Cash");
    const TestTag sameTag(kCashId, "Items/Cash");
    const TestEvent event(kCashId, "Items/Cash");

    EXPECT_FALSE(tag.Equals(static_cast<const GNType*>(nullptr)));
    EXPECT_TRUE(tag.Equals(&tag));
    EXPECT_TRUE(tag.Equals(&sameTag));
    // The overload decides the answer: this same pair is unequal through a pointer and equal by
    // reference just below.
    EXPECT_FALSE(tag.Equals(static_cast<const GNType*>(&event)));
    // By value, the kinds do not matter.
    EXPECT_TRUE(tag.Equals(static_cast<const GNType&>(event)));
    EXPECT_EQ(tag, event);
}

// Whitespace counts as blank, and all blank ids share the hash zero. One visible character is
// enough to name something, even with spaces around it.
TEST(GNTypeTest, BlankIdNamesNothingAndHashesToZero) {
    for (const char* id : {"", " ", " \t\n"}) {
        const GNType type(id, "Items/Cash");
        EXPECT_TRUE(type.IsNone()) << '"' << id << '"';
        EXPECT_EQ(std::hash<GNType>{}(type), 0u) << '"' << id << '"';
    }
    EXPECT_FALSE(GNType(" x ", "Items/Cash").IsNone());
}

// Two default identifiers differ from each other, so a default one cannot stand for "none";
// IsNone() is false for it despite its name.
TEST(GNTypeTest, DefaultIdentifierHasAFreshIdAndTheNoneName) {
    const GNType first;
    const GNType second;

    EXPECT_EQ(first.Name(), GNConstants::NONE);
    EXPECT_EQ(first.Id().size(), GNConstants::EmptyGUIDString.size());
    EXPECT_FALSE(first.IsNone());
    EXPECT_NE(first, second);
}

TEST(GNTypeTest, ResetEmptiesTheIdAndKeepsTheName) {
    GNType type(kCashId, "Items/Cash");

    type.Reset();

    EXPECT_TRUE(type.IsNone());
    EXPECT_EQ(type.Id(), "");
    EXPECT_EQ(type.Name(), "Items/Cash");
}

TEST(GNTypeTest, TextFormIsTheName) {
    const TestTag tag(kCashId, "Items/Cash");
    std::ostringstream text;
    text << tag;

    EXPECT_EQ(tag.ToString(), "Items/Cash");
    EXPECT_EQ(text.str(), "Items/Cash");
}

TEST(GNTypeTest, FromContainerCopiesTheHolderAndReturnsOnlyTheRightKind) {
    TestTag tag;
    // On success the result is the address of the object itself and not a new one, so it lives
    // only as long as the tag.
    EXPECT_EQ(tag.FromContainer<TestTag>(GNTypeContainer("Items/Cash", kCashId)), &tag);
    EXPECT_EQ(tag.Id(), kCashId);
    EXPECT_EQ(tag.Name(), "Items/Cash");

    EXPECT_EQ(tag.FromContainer<TestEvent>(GNTypeContainer("Items/Cash", kCashId)), nullptr);

    // A blank id in the container still gives a non-null result, so a caller who needs a real
    // identifier has to ask IsNone() as well.
    EXPECT_NE(tag.FromContainer<TestTag>(GNTypeContainer("Items/Lost", "")), nullptr);
    EXPECT_TRUE(tag.IsNone());
    EXPECT_EQ(tag.Name(), "Items/Lost");
}

}  // namespace
}  // namespace Gannet
