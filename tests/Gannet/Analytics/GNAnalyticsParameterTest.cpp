/*
 * Checks that a GNAnalyticsParameter keeps its declared type and its stored value in agreement,
 * both when it is built and when SetParameter changes it.
 */
#include "Gannet/Analytics/GNAnalyticsParameter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Gannet {
namespace {

using Type = GNAnalyticsEventParameterTypes;

TEST(GNAnalyticsParameterTest, AValueOfAnotherTypeIsRefused) {
    // No conversion is tried: 2.5 is not rounded to a Long, and the text "1" below is not parsed
    // as a Double.
    EXPECT_THROW(GNAnalyticsParameter(Type::Long, "price", 2.5), std::invalid_argument);
    EXPECT_THROW(GNAnalyticsParameter(Type::String, "zone", std::int64_t{1}),
                 std::invalid_argument);
    EXPECT_THROW(GNAnalyticsParameter(Type::Double, "seconds", std::string("1")),
                 std::invalid_argument);
}

TEST(GNAnalyticsParameterTest, SetParameterReplacesTypeAndValueAndKeepsTheName) {
    GNAnalyticsParameter parameter(Type::Long, "price", std::int64_t{42});
    parameter.SetParameter(Type::String, std::string("free"));
    EXPECT_EQ(parameter.ParameterName(), "price");
    EXPECT_EQ(parameter.ParameterType(), Type::String);
    EXPECT_EQ(parameter.ValueText(), "free");

    // A refused change leaves the parameter as it was.
    EXPECT_THROW(parameter.SetParameter(Type::Double, std::int64_t{3}), std::invalid_argument);
    EXPECT_EQ(parameter.ParameterType(), Type::String);
    // Reads the stored variant as well as the type, so a refused change that had altered just one
    // of them would show.
    EXPECT_EQ(std::get<std::string>(parameter.ParameterValue()), "free");
}

}  // namespace
}  // namespace Gannet
