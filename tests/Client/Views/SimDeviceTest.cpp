/*
 * Checks that each device name parses to its value and that an unknown name raises an error
 * listing the choices.
 */
#include "Client/Views/SimDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Client {
namespace {

TEST(SimDeviceTest, NamesParseExactlyAndAnUnknownOneNamesTheChoices) {
    EXPECT_EQ(ParseSimDevice("iPhoneX"), SimDevice::iPhoneX);
    EXPECT_EQ(ParseSimDevice("iPhoneXsMax"), SimDevice::iPhoneXsMax);
    EXPECT_EQ(ParseSimDevice("Pixel3XL_LSL"), SimDevice::Pixel3XL_LSL);
    EXPECT_EQ(ParseSimDevice("Pixel3XL_LSR"), SimDevice::Pixel3XL_LSR);
    EXPECT_EQ(ParseSimDevice("None"), SimDevice::None);
    try {
        // Matching is case-sensitive: the same letters in lower case are refused, and the message
        // quotes them as given.
        ParseSimDevice("iphonex");
        FAIL() << "parsed";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "unknown device 'iphonex': expected iPhoneX, iPhoneXsMax, Pixel3XL_LSL, "
                     "Pixel3XL_LSR or None");
    }
}

}  // namespace
}  // namespace Client
