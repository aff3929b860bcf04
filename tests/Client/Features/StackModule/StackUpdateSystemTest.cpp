/*
 * Rests three items of different heights in one column, takes the middle one out of the list and
 * checks that the rest close up within a frame.
 */
#include "Client/Features/StackModule/Systems/StackUpdateSystem.h"
#include "StackTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class StackUpdateSystemTest : public StackTestWorld {};

TEST_F(StackUpdateSystemTest, TheItemsAboveARemovedOneDropInTheSameFrame) {
    const Thing zone = Carrier(1, -1);
    world->GetPool<StackUpdate>().Add(zone.entity);
    const Thing bottom = Trash(0.1f);
    const Thing middle = Trash(0.2f);
    const Thing top = Trash(0.3f);
    for (const Thing& item : {bottom, middle, top}) {
        Rest(item, zone);
    }
    // Flush, each centred on the anchor: 0, 0.1 + 0.2, then 0.2 + 0.3 higher.
    EXPECT_FLOAT_EQ(top.object->transform().localPosition().y, 0.8f);

    // Only the list entry goes. The top item then sits 0.1 + 0.3 = 0.4 above the bottom one, down
    // from 0.8.
    Columns(zone)[0].erase(Columns(zone)[0].begin() + 1);
    Frame();
    EXPECT_FLOAT_EQ(top.object->transform().localPosition().y, 0.4f);
    EXPECT_FLOAT_EQ(bottom.object->transform().localPosition().y, 0.0f);
}

}  // namespace
}  // namespace Client
