/*
 * Checks that filters keep an up-to-date set of the entities whose components fit a mask, and that
 * this set holds still while it is enumerated. Adding or deleting components and entities updates
 * a filter at once when no loop runs over it. During a loop the changes wait until the outermost
 * enumeration ends, and then the final component state decides. Each differs from a plain loop: it
 * passes component references and skips entities that have lost a requested component. The order
 * of enumeration is left open, so results are compared without regard to order.
 */
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "TestComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::ecs {
namespace {

using test::Frozen;
using test::Position;
using test::Velocity;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// As many component types as a test needs.
template <int N>
struct NumberedTag {};

// This is an enumeration of its own: called inside a loop over the same filter, it nests and sees
// the members as they were when the outer loop began.
std::vector<int> EntitiesOf(Filter& filter) {
    std::vector<int> entities;
    for (int entity : filter) {
        entities.push_back(entity);
    }
    return entities;
}

class EcsFilter : public testing::Test {
protected:
    // An entity with a Position and, optionally, a Velocity and the Frozen mark.
    int Spawn(bool moving, bool isFrozen) {
        const int entity = world.NewEntity();
        positions.Add(entity);
        if (moving) {
            velocities.Add(entity);
        }
        if (isFrozen) {
            frozen.Add(entity);
        }
        return entity;
    }

    // The world has to be declared before the pools, since members are initialized in order of
    // declaration and the references come from it.
    World world;
    Pool<Position>& positions = world.GetPool<Position>();
    Pool<Velocity>& velocities = world.GetPool<Velocity>();
    Pool<Frozen>& frozen = world.GetPool<Frozen>();
};

TEST_F(EcsFilter, HoldsExactlyTheEntitiesThatFitTheMask) {
    const int still = Spawn(false, false);
    const int moving = Spawn(true, false);
    const int movingFrozen = Spawn(true, true);
    Spawn(false, true);

    // Both filters are built after the entities, so End() has to pick up those that already exist.
    // Of the four, only one has a Velocity and no Frozen mark.
    Filter& movingAndFree = world.Filter<Position>().Inc<Velocity>().Exc<Frozen>().End();
    Filter& placed = world.Filter<Position>().End();
    EXPECT_THAT(EntitiesOf(movingAndFree), UnorderedElementsAre(moving));
    EXPECT_EQ(placed.GetEntitiesCount(), 4);

    frozen.Del(movingFrozen);  // an excluded component goes: the entity enters
    frozen.Add(moving);        // an excluded component comes: the entity leaves
    velocities.Add(still);
    EXPECT_THAT(EntitiesOf(movingAndFree), UnorderedElementsAre(movingFrozen, still));

    world.DelEntity(still);
    // This entity keeps its Position and so stays in placed, which falls from 4 to 3 through the
    // deleted entity alone. The other filter is empty because its last candidate was frozen above.
    velocities.Del(movingFrozen);
    EXPECT_EQ(movingAndFree.GetEntitiesCount(), 0);
    EXPECT_EQ(placed.GetEntitiesCount(), 3);
}

TEST_F(EcsFilter, SameMaskGivesTheSameFilter) {
    Filter& filter = world.Filter<Position>().Inc<Velocity>().Exc<Frozen>().End();
    // Neither the order of the types, nor which of them opens the mask, nor the number given to
    // End makes a different filter. Building by id and building by type meet in the same one too.
    EXPECT_EQ(&world.Filter<Velocity>().Exc<Frozen>().Inc<Position>().End(64), &filter);
    EXPECT_EQ(&world.FilterById(velocities.GetId())
                   .IncById(positions.GetId())
                   .ExcById(frozen.GetId())
                   .End(),
              &filter);
    EXPECT_NE(&world.Filter<Position>().Inc<Velocity>().End(), &filter);
    EXPECT_NE(&world.Filter<Position>().Exc<Frozen>().End(), &filter);
}

TEST_F(EcsFilter, BadMasksAreRejected) {
    // A type may appear once in a mask, on one side only; a repeat throws at the call that adds
    // it, before End().
    EXPECT_THROW(world.Filter<Position>().Inc<Position>(), std::logic_error);
    EXPECT_THROW(world.Filter<Position>().Exc<Position>(), std::logic_error);
    EXPECT_THROW(world.Filter<Position>().Exc<Frozen>().Inc<Frozen>(), std::logic_error);
    EXPECT_THROW(world.FilterById(-1), std::out_of_range);
    EXPECT_THROW(world.Filter<Position>().ExcById(1 << 20), std::out_of_range);
    EXPECT_THROW(world.Filter<Position>().End(0), std::invalid_argument);
    // The ninth type on one side.
    Mask most = world.Filter<Position>();
    // The fold calls Exc once for each index from 0 to kMostTypes - 1. Each NumberedTag<N> is a
    // type of its own, so this fills the excluded side without repeating a type.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (most.Exc<NumberedTag<N>>(), ...);
    }
    (std::make_integer_sequence<int, Mask::kMostTypes>{});
    EXPECT_NO_THROW(most.End());
    // The limit counts each side by itself: Position on the included side took no room from the
    // excluded types above.
    EXPECT_THROW(most.Exc<NumberedTag<Mask::kMostTypes>>(), std::logic_error);
}

TEST_F(EcsFilter, ChangesDuringEnumerationApplyWhenItEnds) {
    const int first = Spawn(true, false);
    const int second = Spawn(true, false);
    const int third = Spawn(true, false);
    Filter& moving = world.Filter<Velocity>().End();
    int added = -1;

    std::vector<int> visited;
    for (int entity : moving) {
        visited.push_back(entity);
        if (visited.size() == 1) {
            // Everything else loses its Velocity or dies before being visited.
            for (int other : {first, second, third}) {
                if (other != entity) {
                    velocities.Del(other);
                }
            }
            // The deleted entity's id is free again, so Spawn may hand the same id to the
            // newcomer. The filter must then drop the old entity and admit the new one under one
            // id.
            world.DelEntity(entity);
            added = Spawn(true, false);
            // Two departures, one death and one arrival are pending here, yet the count is still
            // that of the start of the loop.
            EXPECT_EQ(moving.GetEntitiesCount(), 3);
        }
    }

    // The loop visits the members it began with, even those that lost their Velocity or died. Code
    // in such a loop cannot assume that the component is still there.
    EXPECT_THAT(visited, UnorderedElementsAre(first, second, third));
    EXPECT_THAT(EntitiesOf(moving), UnorderedElementsAre(added));
}

TEST_F(EcsFilter, StorageFreedDuringEnumerationIsNotHandedOnBeforeItEnds) {
    const int first = Spawn(true, false);
    const int second = Spawn(true, false);
    Filter& moving = world.Filter<Velocity>().End();

    std::vector<int> visited;
    int newcomer = -1;
    for (int entity : moving) {
        visited.push_back(entity);
        if (newcomer == -1) {
            // This frees the Velocity storage of the entity not yet visited, and the Spawn below
            // asks for storage straight away. Handing the freed place on at once could put the
            // newcomer where the loop still expects the old member.
            velocities.Del(entity == first ? second : first);
            newcomer = Spawn(true, false);
        }
    }

    EXPECT_THAT(visited, UnorderedElementsAre(first, second));
    // The entity visited first kept its Velocity, the other one lost it, and the newcomer joined
    // after the loop.
    EXPECT_THAT(EntitiesOf(moving), UnorderedElementsAre(visited.front(), newcomer));
}

TEST_F(EcsFilter, NestedEnumerationsApplyWhenTheOutermostEnds) {
    const int first = Spawn(true, false);
    const int second = Spawn(true, false);
    Filter& moving = world.Filter<Velocity>().End();

    int outerVisits = 0;
    for (int outer : moving) {
        ++outerVisits;
        for (int inner : moving) {
            if (inner != outer) {
                // Each outer visit removes the other entity's Velocity: the first visit takes it
                // from the second entity, the second visit from the first. Both are gone only once
                // the outer loop ends.
                velocities.Del(inner);
            }
        }
        // The inner loop has ended here, but the outer one still holds the changes back. Applying
        // them now would shrink the set under the outer loop.
        EXPECT_EQ(moving.GetEntitiesCount(), 2);
    }

    EXPECT_EQ(outerVisits, 2);
    EXPECT_EQ(moving.GetEntitiesCount(), 0);
    EXPECT_FALSE(velocities.Has(first));
    EXPECT_FALSE(velocities.Has(second));
}

TEST_F(EcsFilter, BreakAndExceptionsEndTheEnumeration) {
    Spawn(true, false);
    Spawn(true, false);
    Filter& moving = world.Filter<Velocity>().End();

    for (int entity : moving) {
        velocities.Del(entity);
        // A break skips the normal end of the loop, so the filter can only be released by the
        // destruction of the loop's iterators. The exception below leaves by the same way.
        break;
    }
    EXPECT_EQ(moving.GetEntitiesCount(), 1);

    try {
        for (int entity : moving) {
            velocities.Del(entity);
            throw std::runtime_error("system failed");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(moving.GetEntitiesCount(), 0);
    Spawn(true, false);
    EXPECT_EQ(moving.GetEntitiesCount(), 1);  // unlocked again: changes apply at once
}

TEST_F(EcsFilter, EachHandsOutTheLiveComponentsOfThoseThatStillFit) {
    const int first = Spawn(true, false);
    const int second = Spawn(true, false);
    const int third = Spawn(true, false);
    const int fourth = Spawn(true, false);
    Filter& moving = world.Filter<Position>().Inc<Velocity>().End();
    // The component types may be named in another order than in the mask; the callback receives
    // them in the order given to Each.
    moving.Each<Velocity, Position>([](int entity, Velocity& velocity, Position& position) {
        velocity.dx = static_cast<float>(entity);
        position.x = 1.0f;
    });
    EXPECT_EQ(velocities.Get(third).dx, static_cast<float>(third));
    EXPECT_EQ(positions.Get(fourth).x, 1.0f);

    std::vector<int> visited;
    moving.Each<Velocity>([&](int entity, Velocity& velocity) {
        if (visited.empty()) {
            // The others lose their Velocity, and one gets it back in another slot, after an
            // entity that is not watched takes the slot it had.
            for (int other : {first, second, third, fourth}) {
                if (other != entity) {
                    velocities.Del(other);
                }
            }
            velocities.Add(world.NewEntity()).dx = -1.0f;
            velocities.Add(entity == first ? second : first);
        }
        visited.push_back(entity);
        velocity.dx = 7.0f;
    });

    // The enumeration order is open, so the entity that got its Velocity back is worked out from
    // the one visited first, by the same rule as in the callback.
    const int regained = visited.front() == first ? second : first;
    EXPECT_THAT(visited, UnorderedElementsAre(visited.front(), regained));
    // Had Each used the slot known at its start, this write would have landed in another entity's
    // component or in freed storage.
    EXPECT_EQ(velocities.Get(regained).dx, 7.0f);
    moving.Each<Velocity>([](int, Velocity& velocity) { velocity.dx = 9.0f; });
    EXPECT_EQ(velocities.Get(regained).dx, 9.0f);  // the filter holds its new slot
    // Each accepts only types the mask includes, since only those are sure to exist on the
    // filter's members.
    EXPECT_THROW(moving.Each<Frozen>([](int, Frozen&) {}), std::logic_error);
}

// Large enough that its pool's chunks hold the fewest components, so that its chunk boundaries
// fall between those of the positions.
struct Bulky {
    std::array<float, 128> values;
};

TEST_F(EcsFilter, EnumerationsReachEveryMemberWhereverItsComponentsLie) {
    Pool<Bulky>& bulky = world.GetPool<Bulky>();
    // The first bulky components belong to no member, so that the members' sit ten slots past
    // their positions, and some runs of them cross a chunk boundary.
    for (int i = 0; i < 10; ++i) {
        bulky.Add(world.NewEntity());
    }
    std::vector<int> members;
    for (int i = 0; i < 300; ++i) {
        const int entity = world.NewEntity();
        positions.Add(entity);
        bulky.Add(entity);
        members.push_back(entity);
    }
    Filter& filter = world.Filter<Position>().Inc<Bulky>().End();
    // The second run of 64 then stays in one chunk.
    for (int i = 118; i < 128; ++i) {
        bulky.Del(members[i]);
    }
    // Two swap places, so that their run is scattered.
    bulky.Del(members[200]);
    // The swap rests on the slot freed last being taken first: member 200 then gets the place of
    // 201, and 201 that of 200.
    bulky.Del(members[201]);
    bulky.Add(members[200]);
    bulky.Add(members[201]);
    // The ten members that lost their Bulky for good still live through their Position, so they
    // are dropped by component and not by being dead. 290 remain.
    std::erase_if(members, [&](int entity) { return !bulky.Has(entity); });

    filter.Each<Bulky, Position>([](int entity, Bulky& values, Position& position) {
        values.values[0] = static_cast<float>(entity);
        position.x = static_cast<float>(entity);
    });

    EXPECT_THAT(EntitiesOf(filter), UnorderedElementsAreArray(members));
    EXPECT_EQ(filter.GetEntitiesCount(), static_cast<int>(members.size()));
    for (int entity : members) {
        EXPECT_EQ(bulky.Get(entity).values[0], static_cast<float>(entity)) << entity;
        EXPECT_EQ(positions.Get(entity).x, static_cast<float>(entity)) << entity;
    }
    // The ten outsiders were the first entities of the world and have the ids 0 to 9. A write
    // through a wrong slot would show up here as a value other than zero.
    for (int outsider = 0; outsider < 10; ++outsider) {
        EXPECT_EQ(bulky.Get(outsider).values[0], 0.0f);
    }
}

// Each case flips one entity's membership several times during an enumeration: the running loop
// is not disturbed and the final component state decides.
struct FlipCase {
    const char* name;
    bool startsMoving;
    std::vector<bool> velocityAfterEachStep;

    // GoogleTest finds this function by argument-dependent lookup and prints the name in failure
    // messages instead of the raw bytes.
    friend void PrintTo(const FlipCase& flips, std::ostream* out) { *out << flips.name; }
};

// EcsFilter already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class EcsFilterFlips : public EcsFilter, public testing::WithParamInterface<FlipCase> {};

TEST_P(EcsFilterFlips, LastChangeWins) {
    const FlipCase& flips = GetParam();
    const int watched = Spawn(flips.startsMoving, false);
    Spawn(true, false);
    Filter& moving = world.Filter<Velocity>().End();
    const std::vector<int> before = EntitiesOf(moving);

    bool flipped = false;
    for (int entity : moving) {
        (void)entity;
        // The whole sequence plays out in the first visit; a later visit only shows that the loop
        // goes on undisturbed.
        if (flipped) {
            continue;
        }
        flipped = true;
        for (bool hasVelocity : flips.velocityAfterEachStep) {
            if (hasVelocity) {
                velocities.Add(watched);
            } else {
                velocities.Del(watched);
            }
        }
        EXPECT_THAT(EntitiesOf(moving), UnorderedElementsAreArray(before));
    }

    const bool expected = flips.velocityAfterEachStep.back();
    // The second entity keeps its Velocity throughout and counts for one. The watched one adds
    // another if its last step was an Add.
    EXPECT_EQ(moving.GetEntitiesCount(), expected ? 2 : 1);
    EXPECT_EQ(velocities.Has(watched), expected);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, EcsFilterFlips,
    testing::Values(FlipCase{"Leaves", true, {false}},
                    FlipCase{"LeavesAndReturns", true, {false, true}},
                    FlipCase{"Enters", false, {true}},
                    FlipCase{"EntersAndLeaves", false, {true, false}},
                    FlipCase{"EntersLeavesEnters", false, {true, false, true}}),
    [](const testing::TestParamInfo<FlipCase>& info) { return info.param.name; });

TEST_F(EcsFilter, RecycledIdDuringEnumerationJoinsAfterwards) {
    const int doomed = Spawn(true, false);
    Filter& moving = world.Filter<Velocity>().End();

    int reborn = -1;
    for (int entity : moving) {
        // The new entity gets the id just freed. It must not join the running loop, or the loop
        // would delete and respawn it again and again.
        world.DelEntity(entity);
        reborn = Spawn(true, false);
    }

    EXPECT_EQ(reborn, doomed);
    EXPECT_THAT(EntitiesOf(moving), UnorderedElementsAre(reborn));
    EXPECT_TRUE(world.IsEntityAlive(reborn));
}

}  // namespace
}  // namespace engine::ecs
