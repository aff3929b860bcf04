/*
 * Checks the binding and lookup rules of GNContainer. Bind stores an object under a key, either
 * the type given explicitly or the object's runtime class, and a taken key is refused. Resolve
 * looks for the exact key first and then for the earliest binding whose key derives from the
 * requested type. The remaining tests cover the order of bindings, classes without a type
 * description, and the lifetime of objects the container owns.
 */
#include "GNContainerTestTypes.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/IGNProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Gannet::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Both messages are compared in full, so a change of wording in the container breaks these tests.
constexpr const char* kDuplicate = "Object of this type already exists in the dependency container";
constexpr const char* kNullObj = "Value cannot be null. (Parameter 'obj')";

// A class that forgot GN_TYPE: the container knows it only through its described base.
class UndescribedItemsDatabase : public ItemsDatabase {};

// Appends its name to a shared log when destroyed.
class Tracked : public TestDatabase {
    GN_TYPE(Tracked, TestDatabase)
public:
    Tracked(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    // The log is held by reference and written during destruction, so it must outlive the
    // container that owns the object.
    ~Tracked() override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class OtherTracked : public Tracked {
    GN_TYPE(OtherTracked, Tracked)
public:
    using Tracked::Tracked;
};

class GNContainerTest : public testing::Test {
protected:
    GNContainer container;
    ItemsDatabase items;
    TagsDatabase tags;
    EventsService events;
};

TEST_F(GNContainerTest, FreshContainerResolvesItselfAndRefusesAnotherContainer) {
    EXPECT_EQ(container.Resolve<IGNContainer>(), &container);
    // The container binds itself when it is built, so a fresh one already has one entry and its
    // IGNContainer key is taken.
    EXPECT_THAT(container.Bindings(), ElementsAre(&container));

    GNContainer other;
    EXPECT_THAT([&] { container.Bind<IGNContainer>(&other); },
                ThrowsMessage<std::logic_error>(StrEq(kDuplicate)));
    EXPECT_EQ(container.Resolve<IGNContainer>(), &container);
}

TEST_F(GNContainerTest, BindingTheSameRuntimeClassTwiceKeepsTheFirst) {
    ItemsDatabase second;
    container.Bind(&items);
    // With no explicit key the runtime class is the key, so two different objects of one class
    // collide.
    EXPECT_THAT([&] { container.Bind(&second); },
                ThrowsMessage<std::logic_error>(StrEq(kDuplicate)));
    EXPECT_EQ(container.Resolve<ItemsDatabase>(), &items);
}

TEST_F(GNContainerTest, NullIsRefusedAfterTheKeyTestOnlyForAnExplicitKey) {
    ItemsDatabase* noItems = nullptr;
    IEventsService* noEvents = nullptr;
    // Without an explicit key the class has to be read from the object, so null is refused first.
    // With an explicit key the duplicate test comes first: null gives invalid_argument while the
    // key is free, and logic_error once it is taken.
    EXPECT_THAT([&] { container.Bind(noItems); },
                ThrowsMessage<std::invalid_argument>(StrEq(kNullObj)));
    EXPECT_THAT([&] { container.Bind(std::unique_ptr<GNObject>()); },
                ThrowsMessage<std::invalid_argument>(StrEq(kNullObj)));
    EXPECT_THAT([&] { container.Bind<IEventsService>(noEvents); },
                ThrowsMessage<std::invalid_argument>(StrEq(kNullObj)));

    container.Bind<IEventsService>(&events);
    EXPECT_THAT([&] { container.Bind<IEventsService>(noEvents); },
                ThrowsMessage<std::logic_error>(StrEq(kDuplicate)));
    // The refused calls left no entries behind.
    EXPECT_THAT(container.Bindings(), ElementsAre(&container, &events));
}

TEST_F(GNContainerTest, ServiceBoundUnderItsInterfaceIsNotFoundUnderItsClass) {
    container.Bind<IEventsService>(&events);

    EXPECT_EQ(container.Resolve<IEventsService>(), &events);
    // The fallback goes from a requested base to a binding under a derived key, here from
    // IGNService to IEventsService. It compares keys and not the objects' classes, so asking for
    // EventsService finds nothing.
    EXPECT_EQ(container.Resolve<IGNService>(), &events);
    EXPECT_EQ(container.Resolve<EventsService>(), nullptr);
    // The same rule for the container's own binding.
    EXPECT_EQ(container.Resolve<GNContainer>(), nullptr);
}

TEST_F(GNContainerTest, FallbackFindsTheFirstBindingUnderADerivedKey) {
    container.Bind(&items);
    container.Bind(&tags);

    EXPECT_EQ(container.Resolve<ItemsDatabase>(), &items);
    EXPECT_EQ(container.Resolve<TagsDatabase>(), &tags);
    // Both databases match; items wins because it was bound first.
    EXPECT_EQ(container.Resolve<TestDatabase>(), &items);
    // Each binding derives from GNObject, and the container's own is the earliest.
    EXPECT_EQ(container.Resolve(typeid(GNObject)), &container);
}

TEST_F(GNContainerTest, ExactKeyWinsOverAnEarlierDerivedOne) {
    container.Bind(&items);
    container.Bind<TestDatabase>(&tags);

    // The fallback alone would return items, which was bound earlier under a derived key.
    EXPECT_EQ(container.Resolve<TestDatabase>(), &tags);
}

TEST_F(GNContainerTest, UnboundTypeResolvesToNull) {
    container.Bind(&items);

    EXPECT_EQ(container.Resolve<TagsDatabase>(), nullptr);
    EXPECT_EQ(container.Resolve<IEventsService>(), nullptr);
    // A type unrelated to GNObject is a plain miss too, not an error.
    EXPECT_EQ(container.Resolve(typeid(int)), nullptr);
}

TEST_F(GNContainerTest, UndescribedClassIsFoundUnderItsOwnClassAndItsDescribedBases) {
    UndescribedItemsDatabase undescribed;
    container.Bind(&undescribed);

    // Its own class is the key, so this is an exact match; the two lookups below succeed through
    // the description inherited from ItemsDatabase.
    EXPECT_EQ(container.Resolve<UndescribedItemsDatabase>(), &undescribed);
    EXPECT_EQ(container.Resolve<ItemsDatabase>(), &undescribed);
    EXPECT_EQ(container.Resolve<TestDatabase>(), &undescribed);
}

TEST_F(GNContainerTest, BindingsAndDependenciesFollowBindingOrder) {
    container.Bind(&tags);
    container.Bind<IEventsService>(&events);
    container.Bind(&items);

    EXPECT_THAT(container.Bindings(), ElementsAre(&container, &tags, &events, &items));
    // Keeps the binding order and leaves out bindings whose key does not derive from the requested
    // type.
    EXPECT_THAT(container.GetDependencies<TestDatabase>(), ElementsAre(&tags, &items));
    EXPECT_THAT(container.GetDependencies<IGNService>(), ElementsAre(&events));
    // No match gives an empty list, not an error.
    EXPECT_THAT(container.GetDependencies<IGNProvider>(), IsEmpty());
}

TEST(GNContainerOwnership, OwnedObjectsDieWithTheContainerInReverseBindingOrder) {
    std::vector<std::string> destroyed;
    {
        // Bound by plain pointer, so the container does not own it. It is declared before the
        // container and therefore outlives it.
        ItemsDatabase notOwned;
        GNContainer container;
        auto first = std::make_unique<Tracked>("first", destroyed);
        // Kept because the unique_ptr is empty after the move.
        Tracked* firstObject = first.get();
        container.Bind(std::move(first));
        container.Bind(&notOwned);
        // The explicit key TestDatabase differs from the first object's key, Tracked, so both can
        // be bound.
        container.Bind<TestDatabase>(std::make_unique<OtherTracked>("second", destroyed));

        // A refused object is destroyed at once; the first binding stays.
        EXPECT_THROW(container.Bind(std::make_unique<Tracked>("refused", destroyed)),
                     std::logic_error);
        EXPECT_THAT(destroyed, ElementsAre("refused"));
        EXPECT_EQ(container.Resolve<Tracked>(), firstObject);
    }
    // "second" was bound last and dies first. "refused" stands ahead of both because it was
    // destroyed while the container was still alive.
    EXPECT_THAT(destroyed, ElementsAre("refused", "second", "first"));
}

}  // namespace
}  // namespace Gannet::test
