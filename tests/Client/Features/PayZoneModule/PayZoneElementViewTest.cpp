/*
 * Checks the label that shows what a purchase still costs and how much of it is paid. Label wires
 * a view to a text and a bar and runs a frame to start it, and the tests then pay through the
 * buildings service. They read the text and the bar right after a payment, with no frame in
 * between, so the view has to follow the payment itself and not a later update.
 */
#include "Client/Features/PayZoneModule/PayZoneElementView.h"
#include "Client/Features/PayZoneModule/PayZoneTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Client {
namespace {

class PayZoneElementViewTest : public PayZoneTestWorld {
protected:
    /// A label for `tag`, started: its text and its fill bar.
    PayZoneElementView& Label(const Gannet::GNTag& tag) {
        engine::GameObject& label = runtime.graph.CreateObject("Label");
        text = &label.AddComponent<engine::TextRenderer>();
        fill = &runtime.graph.CreateObject("Fill").transform();
        PayZoneElementView& view = label.AddComponent<PayZoneElementView>();
        view.purchasedItemTag = tag;
        view.costText = {text};
        view.fillObject = fill;
        Frame();
        return view;
    }

    engine::TextRenderer* text = nullptr;
    engine::Transform* fill = nullptr;
};

TEST_F(PayZoneElementViewTest, ShowsWhatIsDueAndThePartPaidAfterEachPayment) {
    Label(kBar);
    EXPECT_EQ(text->text, "30");
    EXPECT_FLOAT_EQ(fill->localScale().x, 0.0f);
    buildings->Pay(kBar, kCash, 12);
    EXPECT_EQ(text->text, "18");
    // 12 of the 30 are paid, so the bar stands at 12 / 30 = 0.4.
    EXPECT_FLOAT_EQ(fill->localScale().x, 0.4f);
    buildings->Pay(kBoat, kCash, 100);
    EXPECT_EQ(text->text, "18") << "another purchase";
}

TEST_F(PayZoneElementViewTest, ALabelForWhatIsNotSoldIsOneErrorLine) {
    Label(kCash);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0],
                testing::HasSubstr("'Items/Cash' is neither a building nor a worker"));
    buildings->Pay(kBar, kCash, 12);
    EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace Client
