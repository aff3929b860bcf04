/*
 * Checks when a visitor throws trash, where it lands and what it eats first. A throw starts in one
 * of two ways: by strolling with Walk for long enough, or by a TrashDrop request put on the
 * visitor. The fixture gives the visitor an empty two-column food stack, so the strolling tests
 * throw without eating, and only the last test fills it.
 */
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Features/TrashModule/Components/TrashDropSettings.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <glm/geometric.hpp>

namespace Client {
namespace {

class TrashDropSystemTest : public StackTestWorld {
protected:
    static constexpr float kRadius = 1.5f;
    static constexpr float kThrowTime = 0.1f;

    TrashDropSystemTest() {
        visitor = Object("Visitor", {2.0f, 0.0f, 3.0f});
        food = Carrier(2, -1);
        world->GetPool<StackParent>().Add(visitor.entity).stacks = {
            StackChild({Gannet::Generated::GNTags::Items__Bar_Food()}, food.object)};
        TrashDropSettings& settings = world->GetPool<TrashDropSettings>().Add(visitor.entity);
        settings.trashPrefabs = {Gannet::Generated::GNPrefabs::Trash__Trash_1()};
        settings.dropPoint = &visitor.object->transform();
        settings.dropRadius = kRadius;
        settings.throwTime = kThrowTime;
        settings.animationTime = 0.2f;
    }

    /// The trash a visitor threw, live.
    std::vector<int> ThrownTrash() {
        std::vector<int> thrown;
        // Items already marked Destroy are left out, so a count covers only trash that is staying
        // in the world.
        for (const int item : world->Filter<Thrown>().Inc<Spawned>().Exc<Destroy>().End()) {
            thrown.push_back(item);
        }
        return thrown;
    }

    Thing visitor;
    Thing food;
};

// A strolling visitor throws once per throwTime of strolling (plus one frame); standing, never.
TEST_F(TrashDropSystemTest, OnlyAStrollingVisitorThrows) {
    // These 20 frames last 0.4 s, four times throwTime, so only the missing Walk can explain the
    // lack of trash.
    Frames(20);
    EXPECT_TRUE(ThrownTrash().empty()) << "no Walk";
    world->GetPool<Walk>().Add(visitor.entity);
    Frames(6);
    EXPECT_TRUE(ThrownTrash().empty()) << "0.12 s is not past throwTime yet";
    Frame();
    ASSERT_EQ(ThrownTrash().size(), 1u);
    EXPECT_FALSE(world->GetPool<CanBePickedUpByBot>().Has(ThrownTrash().front()))
        << "thrown while strolling: for the player";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The trash flies to a spot within dropRadius of the visitor and lies there.
TEST_F(TrashDropSystemTest, TrashLandsWithinItsRadius) {
    world->GetPool<Walk>().Add(visitor.entity);
    // 60 frames are 1.2 s; at one throw per 0.1 s plus a frame or so, that leaves ample margin
    // over the five expected below.
    Frames(60);
    // Strolling has to stop before the wait, or new trash would still be in flight at the check.
    // The 0.4 s that follow outlast the 0.2 s animationTime, so the last throw lands too.
    world->GetPool<Walk>().Del(visitor.entity);
    Frames(20);
    const std::vector<int> thrown = ThrownTrash();
    ASSERT_GE(thrown.size(), 5u);
    auto& transforms = world->GetPool<Gannet::TransformRef>();
    for (const int item : thrown) {
        EXPECT_FALSE(world->GetPool<TrashMove>().Has(item)) << "landed";
        const glm::vec3 at = transforms.Get(item).instance->position();
        // The distance is taken on the ground plane from the visitor's x = 2, z = 3, ignoring
        // height.
        EXPECT_LE(glm::length(glm::vec2(at.x - 2.0f, at.z - 3.0f)), kRadius + 0.01f);
    }
}

// A visitor with food eats the top item of its fullest column first; asked by a graph, its
// trash is for the cleaners.
TEST_F(TrashDropSystemTest, AFedVisitorEatsTheTopOfItsFullestColumn) {
    const Thing first = Item(Gannet::Generated::GNTags::Items__Bar_Food());
    const Thing second = Item(Gannet::Generated::GNTags::Items__Bar_Food());
    const Thing top = Item(Gannet::Generated::GNTags::Items__Bar_Food());
    Rest(first, food);
    Rest(second, food);
    // Each Rest waits for a landing, so the order is fixed: first goes to column 0, second to
    // column 1, and top back to column 0 on the tie.
    Rest(top, food);
    ASSERT_EQ(ColumnOf(top, food), ColumnOf(first, food)) << "the columns hold 2 and 1";
    world->GetPool<TrashDrop>().Add(visitor.entity).canBePickedUpByBot = true;
    Frame();
    // Eaten means either already removed or marked Destroy and awaiting removal.
    EXPECT_FALSE(Alive(top) && !Has<Destroy>(top)) << "eaten";
    EXPECT_EQ(Extensions::CountValue(Columns(food)), 2);
    ASSERT_EQ(ThrownTrash().size(), 1u);
    EXPECT_TRUE(world->GetPool<CanBePickedUpByBot>().Has(ThrownTrash().front()));
    EXPECT_FALSE(Has<TrashDrop>(visitor));
}

}  // namespace
}  // namespace Client
