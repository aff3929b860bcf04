/*
 * Tests that GNEcsInit runs a type's static Init if it has one, turning 0 into 5, and otherwise
 * leaves the value alone.
 */
#include "Gannet/ECS/IEcsInit.h"

#include <gtest/gtest.h>

namespace Gannet {
namespace {

struct Counter {
    int value = 0;
    static void Init(Counter& component) { component.value = 5; }
};

struct Plain {
    int value = 0;
};

static_assert(IEcsInit<Counter>);
static_assert(!IEcsInit<Plain>);

TEST(IEcsInit, RunsTheFirstWriteRoutineOfATypeThatHasOne) {
    Counter counter;
    Plain plain{3};
    GNEcsInit(counter);
    GNEcsInit(plain);
    EXPECT_EQ(counter.value, 5);
    EXPECT_EQ(plain.value, 3);
}

}  // namespace
}  // namespace Gannet
