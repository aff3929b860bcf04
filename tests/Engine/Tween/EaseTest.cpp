/*
 * Checks the easing curves by walking through the enum, and the reading of an ease from JSON by
 * its name. Each curve is tested at its ends, just inside them, beyond them and at half time, with
 * the expected shape worked out from the name. The JSON test covers one good name and two bad
 * values with their exact messages.
 */
#include "Engine/Tween/Ease.h"
#include "Support/NoReferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace engine {
namespace {

TEST(Ease, EveryEaseStartsAndLandsExactlyAndHasTheShapeItsNameSays) {
    // Relies on the values running from 0 without gaps and on InOutBounce being last; an ease
    // added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        const std::string name(EaseName(ease));
        SCOPED_TRACE(name);
        EXPECT_EQ(EaseFromName(name), ease);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        // No jump at the clamped ends.
        EXPECT_NEAR(Evaluate(ease, 0.001f), 0.0f, 0.05f);
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.05f);
        // In is slow first, Out fast first, InOut half way at half time.
        const float middle = Evaluate(ease, 0.5f);
        // InOut has to be tested before In, because a name such as "InOutQuad" starts with both.
        if (name == "Linear" || name.starts_with("InOut")) {
            EXPECT_NEAR(middle, 0.5f, 1e-5f);
        } else if (name.starts_with("In")) {
            EXPECT_LT(middle, 0.45f);
        } else {
            EXPECT_GT(middle, 0.55f);
        }
    }
    EXPECT_EQ(EaseFromName("outquad"), std::nullopt);
}

TEST(Ease, ReadsFromAFieldByName) {
    test_support::NoReferences refs;
    Ease ease = Ease::Linear;
    FieldCodec<Ease>::Read(ease, nlohmann::json("InOutBack"), refs);
    EXPECT_EQ(ease, Ease::InOutBack);
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"("OutQuadd")",
         "unknown ease \"OutQuadd\" (Linear, or In, Out or InOut followed by Quad, Cubic, Quart, "
         "Quint, Sine, Expo, Circ, Back, Elastic or Bounce)"},
        {"2", "expected an ease name such as \"OutQuad\", got 2"},
    };
    for (const auto& c : cases) {
        try {
            FieldCodec<Ease>::Read(ease, nlohmann::json::parse(c.json), refs);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const FieldError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
    // The failed reads must leave the earlier value in place.
    EXPECT_EQ(ease, Ease::InOutBack);
}

}  // namespace
}  // namespace engine
