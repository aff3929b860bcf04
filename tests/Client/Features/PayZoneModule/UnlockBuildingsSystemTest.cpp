#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"
#include "Engine/App/Runtime.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

class UnlockBuildingsSystemTest : public PayZoneTestWorld {
protected:
    UnlockBuildingsSystemTest() {
        zone = Zone(kBar);
        bar = Object("Bar");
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
    EXPECT_LT(bar.object->transform().localScale().x, 1.0f) << "it pops up from small";
    Frames(30);
    EXPECT_FLOAT_EQ(bar.object->transform().localScale().x, 2.0f) << "to its own size";
}

}  // namespace
}  // namespace Client
