/*
 * Tests two authorings, one typed on Charge and one untyped, that override Setup to write into an
 * ECS world themselves. The fixture registers the component classes with a bare scene and makes
 * one live entity in a separate world, so a test can call Setup by hand through IGNAuthoring. The
 * first test follows an authored value into the pool and then through a clone. The second takes
 * CheckAuthoring through a missing root, a bad value and a duplicate.
 */
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNAuthoring.h"
#include "Gannet/ECS/GNEntity.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

namespace Gannet {
namespace {

struct Charge {
    int amount = 1;
    static void DescribeFields(auto& fields) { fields.Field("amount", &Charge::amount); }
    // Zero passes. A failure is thrown, and it carries the field name that the second test reads
    // back through error.field().
    static void Validate(const Charge& charge) {
        if (charge.amount < 0) {
            throw engine::AuthoringError("amount", "must not be negative");
        }
    }
};

// Writes its value doubled, which is what a GNComponent<Charge> could not do.
class DoubleChargeAuthoring final : public GNAuthoring<Charge> {
public:
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override {
        // Comes before the liveness test, so the world and handle are recorded even when the
        // entity turns out to be dead.
        Remember(world, entity);
        int id = 0;
        if (entity.Unpack(world, id)) {
            world->GetPool<Charge>().Add(id).amount = Value().amount * 2;
        }
    }
};

struct Charged {};

// Untyped: writes a mark of its own choosing.
class ChargedMarkAuthoring final : public GNAuthoring<> {
public:
    void Setup(engine::ecs::World* world, engine::ecs::PackedEntity entity) override {
        int id = 0;
        if (entity.Unpack(world, id)) {
            world->GetPool<Charged>().Add(id);
        }
    }
};

class GNAuthoringTest : public ::testing::Test {
protected:
    GNAuthoringTest() {
        scene.registry.Register<GNEntity>("GNEntity");
        scene.registry.Register<DoubleChargeAuthoring>("DoubleChargeAuthoring");
        scene.registry.Register<ChargedMarkAuthoring>("ChargedMarkAuthoring");
        entity = world.PackEntity(world.NewEntity());
    }

    test_support::BareWorld scene;
    engine::ecs::World world;
    engine::ecs::PackedEntity entity;
};

TEST_F(GNAuthoringTest, TheSubclassWritesTheValueAndItsPlaceIsRemembered) {
    engine::GameObject& object = scene.graph.CreateObject("Battery");
    object.AddComponent<GNEntity>();
    auto& authoring = object.AddComponent<DoubleChargeAuthoring>();
    authoring.amount = 4;  // as the scene file's reader writes it
    object.AddComponent<ChargedMarkAuthoring>();
    EXPECT_EQ(authoring.World(), nullptr);

    for (const auto& component : object.components()) {
        // Both authorings are reached through the common interface; a component that does not
        // implement it fails the cast and is passed over.
        if (auto* setup = dynamic_cast<IGNAuthoring*>(component.get())) {
            setup->Setup(&world, entity);
        }
    }
    int id = 0;
    ASSERT_TRUE(entity.Unpack(&world, id));
    EXPECT_EQ(world.GetPool<Charge>().Get(id).amount, 8);
    EXPECT_TRUE(world.GetPool<Charged>().Has(id));
    // The pool holds the doubled 8 while the authoring keeps 4, so running Setup again would start
    // from the same authored value.
    EXPECT_EQ(authoring.Value().amount, 4);
    EXPECT_EQ(authoring.World(), &world);
    EXPECT_EQ(authoring.PackedEntity(), entity);

    engine::GameObject& copy = scene.graph.Instantiate(object);
    const auto* cloned = copy.GetComponent<DoubleChargeAuthoring>();
    EXPECT_EQ(cloned->Value().amount, 4);
    EXPECT_EQ(cloned->World(), nullptr) << "a clone has written nothing yet";
}

TEST_F(GNAuthoringTest, BothKeepTheRulesOfAnAuthoring) {
    engine::GameObject& object = scene.graph.CreateObject("Battery");
    auto& typed = object.AddComponent<DoubleChargeAuthoring>();
    auto& untyped = object.AddComponent<ChargedMarkAuthoring>();
    EXPECT_THROW(typed.CheckAuthoring(), engine::AuthoringError) << "no entity root";
    EXPECT_THROW(untyped.CheckAuthoring(), engine::AuthoringError) << "no entity root";

    object.AddComponent<GNEntity>();
    // CheckAuthoring reports by throwing, so simply returning is the pass here.
    typed.CheckAuthoring();
    untyped.CheckAuthoring();
    typed.amount = -1;
    try {
        typed.CheckAuthoring();
        ADD_FAILURE() << "a negative charge passed";
    } catch (const engine::AuthoringError& error) {
        EXPECT_EQ(error.field(), "amount");
    }

    // The reference still names the first mark, so the rule is broken for the one already there as
    // well as for the newcomer.
    object.AddComponent<ChargedMarkAuthoring>();
    EXPECT_THROW(untyped.CheckAuthoring(), engine::AuthoringError) << "a second of its class";
}

}  // namespace
}  // namespace Gannet
