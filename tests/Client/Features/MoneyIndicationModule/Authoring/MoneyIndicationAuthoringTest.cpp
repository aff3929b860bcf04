/*
 * Checks the setup of a money label from its authoring component, with and without a linked text.
 * Setup copies the authored values to the entity, hides the label object and clears its text;
 * without a text it logs one error and adds no component. Afterwards a credit is shown on another
 * label, to see that the systems still run.
 */
#include "Client/Features/MoneyIndicationModule/Authoring/MoneyIndicationAuthoring.h"
#include "Client/Features/MoneyIndicationModule/MoneyIndicationTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

using MoneyIndicationAuthoringTest = MoneyIndicationTestWorld;

// The authored label starts hidden and empty; one missing its text is refused with one line,
// and its entity gets no label for the systems to trip on.
TEST_F(MoneyIndicationAuthoringTest, AuthorsAHiddenEmptyLabelAndRefusesOneWithoutItsText) {
    // Made before the two cases, as the label that must go on working after the refusal.
    const Label shown = MakeLabel(0.6f);
    // The order matters: both cases share one error log, which must still be empty after the good
    // label and hold exactly one line after the refused one.
    for (const bool withText : {true, false}) {
        SCOPED_TRACE(withText);
        const Thing owner = Object(withText ? "Player" : "Broken Player");
        engine::GameObject& object =
            runtime.graph.CreateObject("Label", &owner.object->transform());
        auto& text = object.AddComponent<engine::TextRenderer>();
        // Some text to begin with, so that the empty string below shows it was cleared.
        text.text = "888";
        auto& authoring = owner.object->AddComponent<MoneyIndicationAuthoring>();
        authoring.Value().indicationObject = &object;
        authoring.Value().indicationText = withText ? &text : nullptr;
        authoring.Value().indicationVisibilityTime = 0.6f;
        authoring.Setup(world, owner.handle);
        if (withText) {
            ASSERT_TRUE(Has<MoneyIndication>(owner));
            const MoneyIndication& indication = Get<MoneyIndication>(owner);
            EXPECT_EQ(indication.indicationObject, &object);
            EXPECT_FLOAT_EQ(indication.indicationVisibilityTime, 0.6f);
            EXPECT_EQ(indication.timer, 0.0f);
            EXPECT_FALSE(object.activeSelf());
            EXPECT_EQ(text.text, "");
            EXPECT_TRUE(log.errors.empty());
        } else {
            EXPECT_FALSE(Has<MoneyIndication>(owner));
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_THAT(log.errors.front(),
                        testing::HasSubstr("_MoneyIndication on 'Broken Player': no "
                                           "indicationText is linked"));
        }
    }
    // The refused label costs the others nothing.
    Credit(kCash, 5);
    // The credit reaches the label during this frame, as the text \"5\".
    Frame();
    EXPECT_EQ(shown.text->text, "5");
}

}  // namespace
}  // namespace Client
