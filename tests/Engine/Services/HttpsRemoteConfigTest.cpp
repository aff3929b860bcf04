/*
 * Drives HttpsRemoteConfig against a local HTTPS test server and checks where its values come
 * from: the fetched answer, the cache file or the defaults. The fixture steers the server through
 * files, steps the client's routines by hand until they end, and then looks at the recorded
 * requests, the cache file and the captured log. A start-up goes in a fixed order: connectivity,
 * services, sign-in if none was restored, environment id, fetch. A fetched answer reaches the
 * cache file only through Confirm. The server, the store and the cache file outlive a single
 * config, so making a second one within a test stands for the next run of the game.
 */
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/HttpsRemoteConfig.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Support/HttpsTestServer.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Tests compare the cache file with this text as parsed JSON, so spacing and key order may differ.
constexpr const char* kServed = R"({"GameSettings": {"buyerSettings": {"maxBuyerCount": 7}}})";

class HttpsRemoteConfigTest : public ::testing::Test {
protected:
    // Configs made here share one cache file, so what one run confirmed is what the next one
    // starts with.
    std::unique_ptr<HttpsRemoteConfig> MakeConfig(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
        HttpsRemoteConfigSettings settings;
        settings.baseUrl = server.url();
        settings.https.caFile = server.caFile();
        settings.https.timeout = timeout;
        // 64 * 1024 is 65536, the number the "big" case expects in its warning; change both
        // together.
        settings.https.maxResponseBytes = 64 * 1024;
        settings.cacheFile = cacheFile();
        return std::make_unique<HttpsRemoteConfig>(settings);
    }

    // Runs the routine to its end, a frame every millisecond.
    void Await(Routine routine) {
        const RoutineHandle handle = routines.Start(std::move(routine));
        // Real time, and well above the default request timeout of 3000 ms, so a request may time
        // out by itself before the test gives up on it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (routines.IsRunning(handle)) {
            // A failed ASSERT leaves Await only, not the test that called it: the caller goes on
            // with the routine unfinished.
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the exchange never ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            routines.Resume();
        }
    }

    std::filesystem::path cacheFile() const {
        return server.folder() / "cache" / "remote-config.json";
    }
    // Gives an empty string when the file does not exist, because nothing is copied from a stream
    // that failed to open.
    std::string CacheText() const {
        std::ifstream in(cacheFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The start-up as the loading screen runs it.
    void StartUp(HttpsRemoteConfig& config) {
        Await(config.CheckConnectivity());
        // StartUp needs a server that answers; the offline test therefore runs CheckConnectivity
        // by itself.
        ASSERT_TRUE(config.isOnline());
        Await(config.InitializeServices("dev", store));
        // InitializeServices may already have restored the player from the token in the store.
        // Signing in again would then be a needless request.
        if (!config.isSignedIn()) {
            Await(config.SignInAnonymously());
        }
        // Must come before Fetch, which sends the id in its request body as "environmentId".
        config.SetEnvironmentId("beach-dev");
        // The first object is sent as "userAttributes", the second as "appAttributes".
        Await(config.Fetch(nlohmann::json::object(), {{"appVersion", "0.1.0"}}));
    }
    // A start-up whose answer the game applied: it is cached.
    void StartUpAndConfirm() {
        // The config is gone when this returns; the cache file and the token in the store are what
        // later configs can build on.
        auto config = MakeConfig();
        StartUp(*config);
        config->Confirm();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test_support::LogCapture log;
    test_support::HttpsTestServer server;
    MemoryKeyValueStore store;
    Time time;
    // Built from time, so time has to stay declared above it.
    Routines routines{time};
};

TEST_F(HttpsRemoteConfigTest, FetchSignsInSendsTheAttributesAndCachesTheConfirmedAnswer) {
    server.Write("config.json", kServed);
    auto config = MakeConfig();
    // No cache file exists yet and nothing was fetched, so the defaults are all there is.
    EXPECT_EQ(config->origin(), RemoteConfigOrigin::Default);
    StartUp(*config);

    EXPECT_EQ(config->origin(), RemoteConfigOrigin::Fetched);
    EXPECT_EQ(nlohmann::json::parse(config->GetJson("GameSettings", "{}")),
              nlohmann::json::parse(R"({"buyerSettings": {"maxBuyerCount": 7}})"));
    // The served document has no "Items" key, so the caller's fallback comes back although the
    // fetch succeeded.
    EXPECT_EQ(config->GetJson("Items", "{}"), "{}");
    EXPECT_EQ(store.GetString(HttpsRemoteConfig::kTokenKey), "secret-token-1234");
    const std::string requests = server.Requests();
    // The dash stands where the next request has its bearer token: the sign-in is sent without
    // one.
    EXPECT_THAT(requests, HasSubstr("POST /v1/auth/anonymous - {\"environment\":\"dev\"}"));
    // Matched as exact text, so this relies on the body being written compactly with its keys in
    // sorted order.
    EXPECT_THAT(requests, HasSubstr("POST /v1/config Bearer secret-token-1234 "
                                    "{\"appAttributes\":{\"appVersion\":\"0.1.0\"},"
                                    "\"environment\":\"dev\",\"environmentId\":\"beach-dev\","
                                    "\"userAttributes\":{}}"));
    EXPECT_FALSE(std::filesystem::exists(cacheFile())) << "not before the game applied it";
    config->Confirm();
    EXPECT_EQ(nlohmann::json::parse(CacheText()), nlohmann::json::parse(kServed));
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

// The second config has the cached origin as soon as it is built, before a routine has run. The
// failed connectivity check then changes no value and logs neither a warning nor an error.
TEST_F(HttpsRemoteConfigTest, AnOfflineStartUsesTheCachedValuesQuietly) {
    server.Write("config.json", kServed);
    StartUpAndConfirm();
    server.Stop();

    auto restarted = MakeConfig();
    EXPECT_EQ(restarted->origin(), RemoteConfigOrigin::Cached);
    Await(restarted->CheckConnectivity());
    EXPECT_FALSE(restarted->isOnline());
    EXPECT_THAT(restarted->GetJson("GameSettings", "{}"), HasSubstr("\"maxBuyerCount\":7"));
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(HttpsRemoteConfigTest, ASignedInPlayerIsKeptAcrossRuns) {
    // The temporary config lives until StartUp has returned, so the routines never outlast it; the
    // token in the store is what carries over.
    StartUp(*MakeConfig());
    auto restarted = MakeConfig();
    Await(restarted->InitializeServices("dev", store));
    EXPECT_TRUE(restarted->isSignedIn());

    // A token the service no longer knows is dropped, for a fresh sign-in next time.
    store.SetString(HttpsRemoteConfig::kTokenKey, "stale");
    auto stale = MakeConfig();
    Await(stale->InitializeServices("dev", store));
    // The 401 signs the player out, removes the token from the store and logs a single warning.
    Await(stale->Fetch(nlohmann::json::object(), nlohmann::json::object()));
    EXPECT_FALSE(stale->isSignedIn());
    EXPECT_FALSE(store.Has(HttpsRemoteConfig::kTokenKey));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("status 401")));
}

TEST_F(HttpsRemoteConfigTest, ABadAnswerKeepsTheCachedValuesWithOneLine) {
    struct Case {
        const char* mode;
        const char* reason;
    };
    for (const Case& bad : {Case{"malformed", "malformed JSON"},
                            Case{"big", "larger than 65536 bytes"}, Case{"slow", "timed out"}}) {
        SCOPED_TRACE(bad.mode);
        // The mode file decides how the server answers. It has to be "ok" again here, or the
        // start-up that fills the cache would get the bad answer left over from the previous
        // round.
        server.Write("mode", "ok");
        server.Write("config.json", kServed);
        StartUpAndConfirm();
        log.warnings.clear();

        server.Write("mode", bad.mode);
        // The short timeout ends the "slow" case after 300 ms; the good start-up above keeps the
        // default of 3000 ms.
        auto config = MakeConfig(std::chrono::milliseconds(300));
        // The token stored by the good run makes StartUp skip the sign-in, so the bad answer is
        // met by the fetch.
        StartUp(*config);
        EXPECT_EQ(config->origin(), RemoteConfigOrigin::Cached);
        EXPECT_THAT(config->GetJson("GameSettings", "{}"), HasSubstr("\"maxBuyerCount\":7"));
        // An ASSERT, because the next lines read warnings[0].
        ASSERT_THAT(log.warnings, ElementsAre(HasSubstr(bad.reason)));
        EXPECT_THAT(log.warnings[0], HasSubstr("keeping the cached values"));
        EXPECT_THAT(log.warnings[0], Not(HasSubstr("secret-token")));
        // A new config starts from the file on disk, so this would show a bad answer that had
        // overwritten it.
        EXPECT_THAT(MakeConfig()->GetJson("GameSettings", "{}"), HasSubstr("\"maxBuyerCount\":7"))
            << "the cache is untouched";
        log.warnings.clear();
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

// Refuse steps down one level per call, from Fetched to Cached to Default, with a warning for each
// step, and returns false once nothing lower is left.
TEST_F(HttpsRemoteConfigTest, ARefusedAnswerGivesWayToTheCacheThenTheDefaultsAndIsNeverCached) {
    server.Write("config.json", kServed);
    StartUpAndConfirm();
    const std::string cached = CacheText();
    // Valid JSON with text where a number belongs. The fetch accepts it, as the Fetched origin
    // below shows; turning it down is left to the caller of Refuse.
    server.Write("config.json", R"({"GameSettings": {"buyerSettings": {"maxBuyerCount": "x"}}})");
    const char* reason = R"(Game Settings (remote key "GameSettings"): field "buyerSettings")";

    auto config = MakeConfig();
    StartUp(*config);
    ASSERT_EQ(config->origin(), RemoteConfigOrigin::Fetched);
    EXPECT_TRUE(config->Refuse(reason));
    EXPECT_EQ(config->origin(), RemoteConfigOrigin::Cached);
    EXPECT_THAT(config->GetJson("GameSettings", "{}"), HasSubstr("\"maxBuyerCount\":7"));
    // After the refusal the cached values are the current ones, so confirming must leave the file
    // as it was.
    config->Confirm();
    EXPECT_EQ(CacheText(), cached) << "the refused answer is not cached";
    ASSERT_THAT(log.warnings, ElementsAre(HasSubstr("refuses the fetched values")));
    EXPECT_THAT(log.warnings[0], HasSubstr(reason));
    EXPECT_THAT(log.warnings[0], HasSubstr("using the cached values"));

    // The cache may not fit either (written by an older build): the defaults are left.
    EXPECT_TRUE(config->Refuse(reason));
    EXPECT_EQ(config->origin(), RemoteConfigOrigin::Default);
    EXPECT_EQ(config->GetJson("GameSettings", "{}"), "{}");
    EXPECT_THAT(log.warnings.back(), HasSubstr("refuses the cached values"));
    EXPECT_FALSE(config->Refuse(reason)) << "nothing is below the defaults";
    // Two steps down gave two warnings; the call that returned false added none.
    EXPECT_EQ(log.warnings.size(), 2u);

    // With no cache, a refused answer leaves the defaults and writes none.
    std::filesystem::remove(cacheFile());
    auto first = MakeConfig();
    StartUp(*first);
    EXPECT_TRUE(first->Refuse(reason));
    EXPECT_EQ(first->origin(), RemoteConfigOrigin::Default);
    // With the defaults in use there is no answer to keep, so Confirm must not create a file.
    first->Confirm();
    EXPECT_FALSE(std::filesystem::exists(cacheFile()));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(HttpsRemoteConfigTest, ACertificateThatDoesNotVerifyIsRefused) {
    // Signed by an authority the system does not trust; and trusted, but made for another host.
    test_support::HttpsTestServer otherHost("beach.invalid");
    struct Case {
        const char* what;
        std::string url;
        std::filesystem::path caFile;
    };
    for (const Case& refused : {Case{"unknown authority", server.url(), {}},
                                Case{"wrong host", otherHost.url(), otherHost.caFile()}}) {
        SCOPED_TRACE(refused.what);
        // Filled in by hand because MakeConfig would supply the server's own authority, and the
        // first case must go without it.
        HttpsRemoteConfigSettings settings;
        settings.baseUrl = refused.url;
        settings.https.caFile = refused.caFile;
        HttpsRemoteConfig config(settings);
        Await(config.CheckConnectivity());
        // A failed verification shows up as being offline, not as an exception.
        EXPECT_FALSE(config.isOnline());
    }
    EXPECT_THAT(server.Requests(), IsEmpty()) << "no request got through";
    EXPECT_THAT(otherHost.Requests(), IsEmpty());
}

// The address is turned down before a connection is needed: the first Poll already reports the
// request as finished, so nothing has to listen on that port.
TEST(HttpsRequestTest, OnlyHttpsAddressesAreUsed) {
    HttpsRequest request("http://127.0.0.1:1/v1/ping", {}, {}, HttpsSettings{});
    ASSERT_TRUE(request.Poll());
    EXPECT_FALSE(request.response().received);
    EXPECT_EQ(request.response().error, "only https:// addresses are allowed");
}

}  // namespace
}  // namespace engine
