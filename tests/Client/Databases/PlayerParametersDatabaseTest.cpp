/*
 * Checks that a player parameter without levels is refused with an error that gives its place in
 * the list. The read must also leave the database without parameters.
 */
#include "Client/Databases/PlayerParametersDatabase.h"
#include "Gannet/Core/GNDataError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Client {
namespace {

using ::testing::HasSubstr;

TEST(PlayerParametersDatabase, AParameterWithoutLevelsIsAnError) {
    // The first entry lacks the upgradesData key and the second has an empty list; both must give
    // the same message.
    for (const nlohmann::json& parameter :
         {nlohmann::json{{"parameterName", "Speed"}},
          nlohmann::json{{"parameterName", "Speed"}, {"upgradesData", nlohmann::json::array()}}}) {
        PlayerParametersDatabase database;
        try {
            database.ReadJson({{"parameters", {parameter}}}, "PlayerParameters.json");
            ADD_FAILURE() << "no error for " << parameter.dump();
        } catch (const Gannet::GNDataError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr("\"parameters\"[0].upgradesData: needs at least one level"));
        }
        EXPECT_TRUE(database.Parameters().empty());
    }
}

}  // namespace
}  // namespace Client
