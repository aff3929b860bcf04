/*
 * Checks what completing a building's price does to the scene: the building and its sign appear,
 * the plot and the pay zone go, and the building pops up to its authored size. The constructor
 * sets up the Bar and runs one frame with the Init marks, which leaves the bar hidden and its zone
 * on sale. The tests then pay through the buildings service directly, so no payer or wallet is
 * needed.
 */
#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"
#include "Engine/App/Runtime.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class UnlockBuildingsSystemTest : public PayZoneTestWorld {
protected:
    UnlockBuildingsSystemTest() {
        zone = Zone(kBar);
        bar = Object("Bar");
        // A scale other than 1 lets the tests tell a return to the authored size from a return to
        // the default one.
        bar.object->transform().SetLocalScale(glm::vec3(2.0f));
        sign = &runtime.graph.CreateObject("Sign");
        plot = &runtime.graph.CreateObject("Plot");
        world->GetPool<Building>().Add(bar.entity).gnTag = kBar;
        ObjectsEnabling& objects = world->GetPool<ObjectsEnabling>().Add(bar.entity);
        objects.objectsToEnable = {sign};
        objects.objectsToDisable = {plot};
        for (const Thing& authored : {zone, bar}) {
            Authored(authored);
        }
        Frame();
    }

    Thing zone;
    Thing bar;
    engine::GameObject* sign = nullptr;
    engine::GameObject* plot = nullptr;
};

TEST_F(UnlockBuildingsSystemTest, APaymentShowsTheBarOnlyOnceItCompletesThePrice) {
    buildings->Pay(kBar, kCash, 29);
    EXPECT_FALSE(bar.object->activeSelf()) << "29 of 30 paid";
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_TRUE(plot->activeSelf());
    EXPECT_TRUE(zone.object->activeSelf());

    buildings->Pay(kBar, kCash, 1);
    EXPECT_TRUE(bar.object->activeSelf());
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_FALSE(plot->activeSelf());
    EXPECT_FALSE(zone.object->activeSelf());
    // Read without running a frame, so the small starting scale has to be set by the payment
    // itself.
    EXPECT_LT(bar.object->transform().localScale().x, 1.0f) << "it pops up from small";
    Frames(30);
    EXPECT_FLOAT_EQ(bar.object->transform().localScale().x, 2.0f) << "to its own size";
}

TEST_F(UnlockBuildingsSystemTest, ABoughtBuildingCarvesTheWalkableSandToItsFullSize) {
    engine::GameObject& sand = runtime.graph.CreateObject("Sand");
    sand.transform().SetPosition({0.0f, -0.1f, 0.0f});
    sand.AddComponent<engine::NavMeshSurface>().size = {20.0f, 0.2f, 20.0f};
    // 2 x 2 at the bar's scale of 2; at the pop's first fifth, 0.4 x 0.4.
    bar.object->AddComponent<engine::NavMeshObstacle>().size = {1.0f, 1.0f, 1.0f};
    // 0.8 lies within the bar's full half-width of 1 but outside the 0.2 it has at the pop's first
    // fifth, so a hole cut early and never widened would leave this point walkable.
    const glm::vec3 insideTheBar{0.8f, 0.0f, 0.0f};
    glm::vec3 onTheMesh{0.0f};

    buildings->Pay(kBar, kCash, 30);
    Frames(30);
    EXPECT_FALSE(runtime.navigation.SamplePosition(insideTheBar, 0.1f, onTheMesh))
        << "walkable at " << onTheMesh.x << ", " << onTheMesh.z << ", inside the bar";
}

}  // namespace
}  // namespace Client
