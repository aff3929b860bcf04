/*
 * Checks the text form of a tag in JSON, its id and full name joined by an underscore, in both
 * directions and for malformed input.
 */
#include "Gannet/Core/GNDataError.h"
#include "Gannet/Tags/GNTagConverter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Gannet {
namespace {

TEST(GNTagConverter, WritesIdUnderscoreFullNameAndReadsItBack) {
    const GNTag cash("3f1c-9a", "Items/Cash");
    const nlohmann::json written = GNTagConverter::Write(cash);
    EXPECT_EQ(written, "3f1c-9a_Items/Cash");
    const GNTag read = GNTagConverter::Read(written);
    EXPECT_EQ(read.Id(), "3f1c-9a");
    EXPECT_EQ(read.Name(), "Items/Cash");
}

TEST(GNTagConverter, ANameWithAnUnderscoreIsCutThere) {
    // The text is split at every underscore and only the first two pieces are used: "id",
    // "Items/Bar", and then "Food" and "x", which are lost. A name containing an underscore
    // therefore does not survive a round trip.
    EXPECT_EQ(GNTagConverter::Read("id_Items/Bar_Food_x").Name(), "Items/Bar");
    EXPECT_EQ(GNTagConverter::Read("id_").Name(), "");
}

TEST(GNTagConverter, ReadingWithoutAnUnderscoreOrAStringFails) {
    EXPECT_THROW(GNTagConverter::Read("Items/Cash"), GNDataError);
    // Values that are not strings raise the same error type as a malformed string, so callers need
    // to catch only one.
    EXPECT_THROW(GNTagConverter::Read(3), GNDataError);
    EXPECT_THROW(GNTagConverter::Read(nullptr), GNDataError);
}

}  // namespace
}  // namespace Gannet
