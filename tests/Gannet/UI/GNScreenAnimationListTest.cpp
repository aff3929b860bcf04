// Screen animation lists as scene files author them: each element by its kind and fields, and
// copies that clone the animations.

#include "../../Support/NoReferences.h"
#include "Gannet/UI/IGNScreenAnimation.h"
#include "Gannet/UI/ScreenAnimations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Gannet::test {
namespace {

// Parses a JSON array of screen animations through the field codec and checks both outcomes: typed
// elements that copy as separate objects, or a FieldError whose text points at the failing
// element. Both tests go through ReadList, which fills a fresh list and lets exceptions pass, so
// the error test can catch them around the call.
GNScreenAnimationList ReadList(const char* text) {
    test_support::NoReferences refs;
    GNScreenAnimationList list;
    engine::FieldCodec<GNScreenAnimationList>::Read(list, nlohmann::json::parse(text), refs);
    return list;
}

TEST(GNScreenAnimationListTest, ElementsAreReadByKindAndCopiesAreClones) {
    const GNScreenAnimationList list = ReadList(R"([
        { "type": "ScaleTweenScreenAnimation", "fields": { "time": 0.4, "endValue": 0.5, "easeType": "InQuad" } },
        { "type": "FadeCurveScreenAnimation" } ])");
    ASSERT_EQ(list.items.size(), 2u);
    const auto* scale = dynamic_cast<const ScaleTweenScreenAnimation*>(list.items[0].get());
    ASSERT_NE(scale, nullptr);
    EXPECT_FLOAT_EQ(scale->time, 0.4f);
    EXPECT_FLOAT_EQ(scale->endValue, 0.5f);
    EXPECT_EQ(scale->easeType, engine::Ease::InQuad);
    EXPECT_NE(dynamic_cast<const FadeCurveScreenAnimation*>(list.items[1].get()), nullptr);

    // The first element's pointer must differ while its concrete type and values survive. The
    // dynamic_cast to a reference throws std::bad_cast if the clone is of another type.
    const GNScreenAnimationList copy = list;
    ASSERT_EQ(copy.items.size(), 2u);
    EXPECT_NE(copy.items[0].get(), list.items[0].get());
    EXPECT_FLOAT_EQ(dynamic_cast<const ScaleTweenScreenAnimation&>(*copy.items[0]).endValue, 0.5f);
}

TEST(GNScreenAnimationListTest, ABadElementIsAnErrorNamingIt) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"type": "FadeCurveScreenAnimation"})", "expected an array of animations"},
        {R"([{"type": "FadeCurveScreenAnimation"}, {"type": "Spin"}])",
         "[1]: unknown animation kind \"Spin\""},
        {R"([{"fields": {}}])", "[0]: \"type\" must name an animation kind"},
        {R"([{"type": "MoveTweenScreenAnimation", "fields": {"speed": 2}}])",
         "[0]: unknown field \"speed\""},
        {R"([{"type": "MoveTweenScreenAnimation", "delay": 2}])", "[0]: unknown key \"delay\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Only FieldError is caught, so an exception of an unrelated type fails the test instead
        // of counting as the expected error.
        try {
            ReadList(c.json);
            ADD_FAILURE() << "no error";
        } catch (const engine::FieldError& error) {
            // The whole text is compared, index included. Indices count from 0, so the bad second
            // element is reported as [1].
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace Gannet::test
