/*
 * Checks the setup of a label through the plain component wrapper, without the authoring class
 * that refuses missing links. Setup must carry the links and the visibility time over to the
 * entity while it resets whatever would make the label start visible.
 */
#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Client/Features/MoneyIndicationModule/MoneyIndicationTestWorld.h"
#include "Gannet/ECS/GNComponent.h"
#include "Gannet/ECS/GNEntity.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

using MoneyIndicationTest = MoneyIndicationTestWorld;

// The authored label starts hidden and empty, with no time left, on the entity and in the
// authoring alike.
TEST_F(MoneyIndicationTest, AnAuthoredLabelStartsHiddenAndEmpty) {
    const Thing owner = Object("Player");
    engine::GameObject& object = runtime.graph.CreateObject("Label", &owner.object->transform());
    auto& text = object.AddComponent<engine::TextRenderer>();
    text.text = "888";
    owner.object->AddComponent<Gannet::GNEntity>();
    auto& authoring = owner.object->AddComponent<Gannet::GNComponent<MoneyIndication>>();
    authoring.Value().indicationObject = &object;
    authoring.Value().indicationText = &text;
    authoring.Value().indicationVisibilityTime = 0.6f;
    // A value other than 0, so that the zeros below come from the reset and not from the default.
    authoring.Value().timer = 3.0f;
    authoring.Setup(world, owner.handle);

    ASSERT_TRUE(Has<MoneyIndication>(owner));
    const MoneyIndication& indication = Get<MoneyIndication>(owner);
    EXPECT_EQ(indication.indicationObject, &object);
    EXPECT_FLOAT_EQ(indication.indicationVisibilityTime, 0.6f);
    EXPECT_EQ(indication.timer, 0.0f);
    // The reset also reaches the authoring's own value, not just the copy on the entity.
    EXPECT_EQ(authoring.Value().timer, 0.0f);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(text.text, "");
}

}  // namespace
}  // namespace Client
