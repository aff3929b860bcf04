/*
 * Checks player parameters that climb a table of price and value levels, with the current level
 * kept in the save. Start wires a new service to a database, the save and an events service;
 * Upgrade then broadcasts the UI event, and the service answers by raising the level, writing it
 * and notifying its listeners. The events service and the store outlive each service, so the tests
 * can look at what a restarted or destroyed one does.
 */
#include "Client/Objects/RecordJson.h"
#include "Client/Services/PlayerParametersService.h"
#include "Gannet/Core/GNContainer.h"
#include "Gannet/Core/GNDebug.h"
#include "Gannet/Events/GNEventsService.h"
#include "Gannet/Generated/GNEvents.h"
#include "Gannet/Generated/GNTags.h"
#include "RecordingStore.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Client {
namespace {

using Gannet::GNTag;
using Gannet::Generated::GNEvents;
using Gannet::Generated::GNTags;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

// The position in `levels` is the level number, and each price is what it costs to reach that
// level, not to leave it. With {0, 5}, {40, 8} a player at level 0 has value 5 and pays 40 for
// value 8.
nlohmann::json Parameter(const GNTag& tag, std::vector<std::pair<int, float>> levels,
                         int authoredLevel = 0) {
    nlohmann::json upgrades = nlohmann::json::array();
    for (const auto& [price, value] : levels) {
        upgrades.push_back({{"price", price}, {"value", value}});
    }
    return {{"parameterName", "Name of " + tag.Name()},
            {"parameterTag", WriteDataIdentifier(tag)},
            {"parameterIcon", "sprites/Icons/" + tag.Name()},
            {"upgradesData", upgrades},
            {"currentUpgradeLevel", authoredLevel}};
}

// Stack capacity has three levels and is authored at level 2, which a fresh start ignores;
// the pickup radius has a single level.
class PlayerParametersServiceTest : public ::testing::Test {
protected:
    PlayerParametersServiceTest() {
        Gannet::GNDebug::SetDebug(true);
        parametersFile = {{"parameters",
                           {Parameter(capacity, {{0, 5.0f}, {40, 8.0f}, {80, 11.0f}}, 2),
                            Parameter(radius, {{0, 1.5f}})}}};
    }

    PlayerParametersService& Start() {
        // The old service goes first, before the database and container it was given are replaced,
        // and so that two services do not listen to the same events at once.
        service.reset();
        database = std::make_unique<PlayerParametersDatabase>();
        database->ReadJson(parametersFile, "test parameters");
        container = std::make_unique<Gannet::GNContainer>();
        container->Bind(database.get());
        container->Bind(&save);
        // Bound under the interface type, named explicitly because the object's own type is the
        // concrete class.
        container->Bind<Gannet::IGNEventsService>(&events);
        service = std::make_unique<PlayerParametersService>();
        container->Inject(service.get());
        return *service;
    }
    // Goes through the event, as the UI would, so the service's subscription is tested along with
    // the level change.
    void Upgrade(const GNTag& tag) {
        events.Broadcast(GNEvents::UI__UpgradePlayerParameter(), tag);
    }

    test_support::LogCapture log;
    RecordingStore store;
    SaveService save{store};
    // Declared before the service and so destroyed after it, which keeps it alive for as long as
    // the service may be listening.
    Gannet::GNEventsService events;
    nlohmann::json parametersFile;
    std::unique_ptr<PlayerParametersDatabase> database;
    std::unique_ptr<Gannet::GNContainer> container;
    std::unique_ptr<PlayerParametersService> service;
    const GNTag& capacity = GNTags::PlayerParameters__StackCapacity();
    const GNTag& radius = GNTags::PlayerParameters__PickupRadius();
};

TEST_F(PlayerParametersServiceTest, AFreshPlayerStartsAtLevelZeroAndSeesTheFirstUpgradesPrice) {
    PlayerParametersService& parameters = Start();
    EXPECT_EQ(parameters.GetCurrentUpgradeLevel(capacity), 0);
    EXPECT_FLOAT_EQ(parameters.GetCurrentUpgradeValue(capacity), 5.0f);
    EXPECT_TRUE(parameters.HasNextUpgrade(capacity));
    EXPECT_EQ(parameters.GetNextUpgradePrice(capacity), 40);
    EXPECT_FLOAT_EQ(parameters.GetNextUpgradeValue(capacity), 8.0f);
    // The data container must agree with the getter: it holds 0 here, not the authored level 2.
    EXPECT_EQ(parameters.GetDataContainer(capacity)->currentLevel, 0);
    EXPECT_EQ(parameters.GetPlayerParameterName(capacity),
              "Name of PlayerParameters/StackCapacity");
    EXPECT_EQ(parameters.GetPlayerParameterIcon(radius),
              "sprites/Icons/PlayerParameters/PickupRadius");
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PlayerParametersServiceTest, TheUpgradeEventRaisesOneLevelUpToTheLastAndThenNothing) {
    PlayerParametersService& parameters = Start();
    std::vector<std::pair<std::string, int>> upgraded;
    parameters.PlayerParameterUpgraded().Add(
        [&](const GNTag& tag, int level) { upgraded.emplace_back(tag.Name(), level); });

    Upgrade(capacity);
    Upgrade(capacity);
    EXPECT_EQ(parameters.GetCurrentUpgradeLevel(capacity), 2);
    EXPECT_FLOAT_EQ(parameters.GetCurrentUpgradeValue(capacity), 11.0f);
    EXPECT_FALSE(parameters.HasNextUpgrade(capacity));
    // At the last level there is nothing to buy, so the price reads 0 and the next value repeats
    // the current 11 instead of failing. A price of 0 alone therefore does not mean a free
    // upgrade; HasNextUpgrade tells.
    EXPECT_EQ(parameters.GetNextUpgradePrice(capacity), 0);
    EXPECT_FLOAT_EQ(parameters.GetNextUpgradeValue(capacity), 11.0f);

    // The third event finds no level 3: no write and no notification follow, which is why both
    // lists below stop at level 2.
    Upgrade(capacity);
    EXPECT_EQ(parameters.GetCurrentUpgradeLevel(capacity), 2);
    EXPECT_THAT(upgraded, ElementsAre(Pair("PlayerParameters/StackCapacity", 1),
                                      Pair("PlayerParameters/StackCapacity", 2)));
    // The key is the tag's name with nothing in front, and each level is written as it is reached,
    // not just the final one.
    EXPECT_THAT(store.writes,
                ElementsAre(Pair("PlayerParameters/StackCapacity", R"({"currentLevel":1})"),
                            Pair("PlayerParameters/StackCapacity", R"({"currentLevel":2})")));
}

TEST_F(PlayerParametersServiceTest, ASingleLevelParameterHasNoUpgrade) {
    PlayerParametersService& parameters = Start();
    EXPECT_FALSE(parameters.HasNextUpgrade(radius));
    EXPECT_EQ(parameters.GetNextUpgradePrice(radius), 0);
    EXPECT_FLOAT_EQ(parameters.GetNextUpgradeValue(radius), 1.5f);
    Upgrade(radius);
    EXPECT_EQ(parameters.GetCurrentUpgradeLevel(radius), 0);
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PlayerParametersServiceTest, SettingTheLevelItHasWritesNothing) {
    PlayerParametersService& parameters = Start();
    int raised = 0;
    parameters.PlayerParameterUpgraded().Add([&](const GNTag&, int) { ++raised; });
    // A fresh player is at level 0 already, so this is no change and must not look like an upgrade
    // to listeners.
    parameters.SetCurrentUpgradeLevel(capacity, 0);
    EXPECT_EQ(raised, 0);
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PlayerParametersServiceTest, ALevelOutsideTheTableIsRefused) {
    PlayerParametersService& parameters = Start();
    // Three levels make 0 to 2 valid, so 3 is the first one too high. Unlike a saved level, which
    // is pulled into range, a level set by a caller throws and leaves the old one in place.
    EXPECT_THROW(parameters.SetCurrentUpgradeLevel(capacity, 3), std::out_of_range);
    EXPECT_THROW(parameters.SetCurrentUpgradeLevel(capacity, -1), std::out_of_range);
    EXPECT_EQ(parameters.GetCurrentUpgradeLevel(capacity), 0);
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PlayerParametersServiceTest, ASavedLevelIsReadBackAndKeptInRange) {
    struct Case {
        const char* text;
        int level;
        bool warned;
    };
    // A saved 7 comes down to the last level, 2, and -2 comes up to 0, each with one warning. The
    // bare "2" is valid JSON but not an object holding currentLevel, so it gives level 0 and not
    // 2.
    for (const Case& c :
         {Case{R"({"currentLevel":1})", 1, false}, Case{R"({"currentLevel":7})", 2, true},
          Case{R"({"currentLevel":-2})", 0, true}, Case{"2", 0, true}}) {
        log.warnings.clear();
        store.Preset("PlayerParameters/StackCapacity", c.text);
        PlayerParametersService& parameters = Start();
        EXPECT_EQ(parameters.GetCurrentUpgradeLevel(capacity), c.level) << c.text;
        EXPECT_EQ(parameters.GetDataContainer(capacity)->currentLevel, c.level) << c.text;
        EXPECT_EQ(log.warnings.size(), c.warned ? 1u : 0u) << c.text;
    }
}

TEST_F(PlayerParametersServiceTest, AnEventForATagThatIsNotAParameterChangesNothing) {
    PlayerParametersService& parameters = Start();
    // The broadcast carries whatever tag the sender gives, so a foreign one is passed over without
    // an exception; asking for its value directly does throw.
    Upgrade(GNTags::Items__Cash());
    EXPECT_FALSE(parameters.HasElement(GNTags::Items__Cash()));
    EXPECT_EQ(parameters.GetData(GNTags::Items__Cash()), nullptr);
    EXPECT_THROW(parameters.GetCurrentUpgradeValue(GNTags::Items__Cash()), std::invalid_argument);
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PlayerParametersServiceTest, AServiceGoneStopsListening) {
    Start();
    // The events service is still there and broadcasts below, so a subscription left behind would
    // call into a destroyed service.
    service.reset();
    Upgrade(capacity);
    EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(PlayerParametersServiceTest, ATagListedTwiceStopsTheStart) {
    // Entry 1 is the pickup radius; listing it again gives two records with one tag.
    parametersFile["parameters"].push_back(parametersFile["parameters"][1]);
    EXPECT_THROW(Start(), std::logic_error);
}

}  // namespace
}  // namespace Client
