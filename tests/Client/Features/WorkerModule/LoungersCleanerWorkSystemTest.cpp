#include "Client/Features/WorkerModule/WorkerTestWorld.h"
#include "Gannet/Generated/GNTags.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using LoungersCleanerWorkSystemTest = WorkerTestWorld;
using test_support::ExpectNear;

struct Load {
    const char* name;
    int capacity;
    int carried;
    bool trashLeft;
    bool unloads;
};

// A cleaner picks up while its stack has room and there is trash; a full stack sends it to the
// recycler's trash input even while trash remains, and so does an unlimited one once none does.
TEST_F(LoungersCleanerWorkSystemTest, ACleanerCollectsWhileItHasRoomAndUnloadsAtTheTrashInput) {
    for (const Load& load :
         {Load{"room left", 3, 2, true, false}, Load{"full", 3, 3, true, true},
          Load{"unlimited", -1, 40, true, false}, Load{"nothing left", -1, 2, false, true}}) {
        SCOPED_TRACE(load.name);
        const Thing trash = ThrownTrash({4.0f, 0.0f, -4.0f});
        if (!load.trashLeft) {
            world->GetPool<WasPickup>().Add(trash.entity);
        }
        const Thing cleaner = OnDuty<LoungersCleaner>(load.capacity, load.carried);
        Frame();
        ExpectNear(Destination(cleaner), load.unloads ? trashInput.object->transform().position()
                                                      : glm::vec3(4.0f, 0.0f, -4.0f));
        world->DelEntity(cleaner.entity);
        world->DelEntity(trash.entity);
    }
}

// Trash that only the player collects (thrown while strolling) is no chore for a cleaner.
TEST_F(LoungersCleanerWorkSystemTest, TrashNotLeftForTheCleanersIsNotCollected) {
    const Thing strollersTrash = ThrownTrash({4.0f, 0.0f, -4.0f});
    world->GetPool<CanBePickedUpByBot>().Del(strollersTrash.entity);
    const Thing cleaner = OnDuty<LoungersCleaner>(5);
    Frame();
    ExpectNear(Destination(cleaner), trashInput.object->transform().position());
}

// While the recycler's input is full (its output waits to be collected), a cleaner with a full
// stack takes its trash to the nearest bin that lets it in; with none, it waits by the machine.
TEST_F(LoungersCleanerWorkSystemTest, ACleanerFindingTheRecyclerFullUnloadsAtTheNearestBin) {
    const Gannet::GNTag& cleanerTag = Gannet::Generated::GNTags::Workers__Loungers_Cleaner();
    const Gannet::GNTag& playerTag = Gannet::Generated::GNTags::Player__Player();
    ThrownTrash({4.0f, 0.0f, -4.0f});
    const Thing cleaner = OnDuty<LoungersCleaner>(3, 3);
    world->GetPool<Gannet::TagRef>().Add(cleaner.entity).tags = {cleanerTag};
    FillTrashInput();
    Frame();
    ExpectNear(Destination(cleaner), trashInput.object->transform().position());

    world->GetPool<MoveTarget>().Del(cleaner.entity);
    Bin({1.0f, 0.0f, 1.0f}, {playerTag});
    Bin({-6.0f, 0.0f, 0.0f}, {playerTag, cleanerTag});
    Bin({3.0f, 0.0f, 3.0f}, {playerTag, cleanerTag});
    Frame();
    ExpectNear(Destination(cleaner), {3.0f, 0.0f, 3.0f});

    // The recycler has room again.
    world->GetPool<MoveTarget>().Del(cleaner.entity);
    Columns(trashInput)[0].pop_back();
    Frame();
    ExpectNear(Destination(cleaner), trashInput.object->transform().position());
}

}  // namespace
}  // namespace Client
