/*
 * Follows one castle from the player's touch to its removal. The castle is linked to a held point,
 * so the test can see both that the break starts only for a player counted on the beach and that
 * the point is released afterwards.
 */
#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/BeachModule/BeachTestWorld.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Engine/Animation/Animator.h"

namespace Client {
namespace {

using CastleCleaningSystemTest = BeachTestWorld;

// The player walking into a castle on the beach breaks it, clean beach or not: it collapses
// over despawnTime, then goes and frees its point.
TEST_F(CastleCleaningSystemTest, WalkingIntoACastleBreaksIt) {
    Tune(4);
    const TestBeach made = MakeBeach(1);
    const ToolOwner owner = Player();
    const Thing point = Object("Castle Point");
    world->GetPool<Hold>().Add(point.entity);
    const Thing castle = Object("Castle");
    world->GetPool<Castle>().Add(castle.entity);
    world->GetPool<Link>().Add(castle.entity).LinkedEntity = point.handle;
    engine::Animator& animator = castle.object->AddComponent<engine::Animator>();
    world->GetPool<AnimatorRef>().Add(castle.entity).instance = &animator;

    Enter(owner.player, castle);
    Frame();
    EXPECT_FALSE(Has<DestroyCastle>(castle)) << "the player is not on the beach";
    Admit(made.beach, owner.player);
    // The touch is raised again, because this time it has to come while the player is on the
    // beach.
    Enter(owner.player, castle);
    Frame();
    ASSERT_TRUE(Has<DestroyCastle>(castle));
    Wait(0.3f);
    EXPECT_FALSE(Has<Hold>(point)) << "the point is free again";
    // Passes if the castle's entity is gone, is marked with Destroy or no longer carries
    // DestroyCastle; it fails only for a castle stuck in its collapse.
    EXPECT_FALSE(Alive(castle) && !Has<Destroy>(castle) && Has<DestroyCastle>(castle));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace Client
