#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

// A level as the scene authors it: the bar with its pay zone, the plot it replaces, its sign and
// the next pay zone, which both come with it; the bar's own zone may be listed with them.
class BarLevel : public PayZoneTestWorld {
protected:
    using PayZoneTestWorld::PayZoneTestWorld;

    void Build(bool ownZoneListed) {
        zone = Zone(kBar);
        nextZone = Zone(kBarZone, {kBar});
        bar = Object("Bar");
        sign = &runtime.graph.CreateObject("Sign");
        plot = &runtime.graph.CreateObject("Plot");
        world->GetPool<Building>().Add(bar.entity).gnTag = kBar;
        ObjectsEnabling& objects = world->GetPool<ObjectsEnabling>().Add(bar.entity);
        objects.objectsToEnable = {nextZone.object, sign};
        if (ownZoneListed) {
            objects.objectsToEnable.push_back(zone.object);
        }
        objects.objectsToDisable = {plot};
        for (const Thing& authored : {zone, nextZone, bar}) {
            Authored(authored);
        }
        Frame();
    }

    Thing zone;
    Thing nextZone;
    Thing bar;
    engine::GameObject* sign = nullptr;
    engine::GameObject* plot = nullptr;
};

class BarBoughtEarlier : public BarLevel {
protected:
    BarBoughtEarlier()
        : BarLevel({{"Building_Buildings/Bar", R"({"isUnlock":true,"paidCount":[30]})"}}) {}
};

TEST_F(BarLevel, ANewPlayerSeesThePlotAndTheBarsZoneAlone) {
    Build(false);
    EXPECT_TRUE(zone.object->activeSelf());
    EXPECT_TRUE(plot->activeSelf());
    EXPECT_FALSE(bar.object->activeSelf());
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_FALSE(nextZone.object->activeSelf()) << "it comes with the bar";
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(BarBoughtEarlier, TheBarStandsAtStartAndItsPaidZoneStaysHidden) {
    Build(true);
    EXPECT_TRUE(bar.object->activeSelf());
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_FALSE(plot->activeSelf());
    EXPECT_FALSE(zone.object->activeSelf()) << "paid, though the bar's objects to enable list it";
    EXPECT_TRUE(Has<PayZonePaid>(zone));
    EXPECT_TRUE(nextZone.object->activeSelf()) << "the next purchase is on sale";
    EXPECT_FALSE(Has<PayZonePaid>(nextZone));
}

}  // namespace
}  // namespace Client
