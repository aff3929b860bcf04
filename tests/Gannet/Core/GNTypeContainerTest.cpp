/*
 * Checks the JSON form of a name and id holder: writing replaces a blank id with a fresh one,
 * while reading takes what is there and makes up nothing.
 */
#include "Gannet/Core/GNType.h"
#include "Gannet/Core/GNTypeContainer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Gannet {
namespace {

using nlohmann::json;

TEST(GNTypeContainerTest, WritingGivesABlankIdAFreshGuidOnce) {
    for (const char* blank : {"", "  "}) {
        GNTypeContainer holder("Items/Cash", blank);

        // The first write stores the new id in the holder itself, so the second repeats it. An id
        // made anew at each write would give one item two identities.
        const json first = holder.ToJson();
        const json second = holder.ToJson();

        EXPECT_FALSE(GNType::IsEmptyId(holder.Id())) << '"' << blank << '"';
        EXPECT_EQ(holder.Id().size(), 36u);
        EXPECT_EQ(first, (json{{"_name", "Items/Cash"}, {"_id", holder.Id()}}));
        EXPECT_EQ(second, first);
    }
}

TEST(GNTypeContainerTest, WritingKeepsAnExistingId) {
    GNTypeContainer holder("Items/Cash", "kept-id");

    const json written = holder.ToJson();

    EXPECT_EQ(written.at("_id"), "kept-id");
    EXPECT_EQ(holder.Id(), "kept-id");
}

TEST(GNTypeContainerTest, ReadingTakesTheKeysAndAssignsNothing) {
    const auto read = [](const json& source) { return source.get<GNTypeContainer>(); };

    const GNTypeContainer full = read(json{{"_name", "Items/Cash"}, {"_id", "an-id"}});
    EXPECT_EQ(full.Name(), "Items/Cash");
    EXPECT_EQ(full.Id(), "an-id");

    // Missing keys are read as empty strings without an error, but a value of the wrong type or a
    // source that is not an object throws.
    const GNTypeContainer empty = read(json::object());
    EXPECT_EQ(empty.Name(), "");
    EXPECT_EQ(empty.Id(), "");

    EXPECT_THROW(read(json{{"_name", 3}}), json::type_error);
    EXPECT_THROW(read(json::array()), json::type_error);
}

}  // namespace
}  // namespace Gannet
