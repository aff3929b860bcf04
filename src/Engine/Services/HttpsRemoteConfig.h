#pragma once
// The remote configuration service over HTTPS (docs/RemoteConfig.md has the wire format): a
// ping for the connectivity check, an anonymous sign-in whose token is kept in the save store,
// and a fetch of the JSON object of keys for an environment. The last good configuration (one
// the game confirmed) is cached in a file, so a start without the service uses the values of the
// last one that had it; an answer the game refuses is never cached.
// A failed exchange or a bad answer logs one warning and keeps the values in force; the token
// is never logged.

#include "Engine/Services/HttpsRequest.h"
#include "Engine/Services/RemoteConfig.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpsRemoteConfigSettings {
    /// "https://host[:port][/prefix]", without a trailing slash.
    std::string baseUrl;
    HttpsSettings https{};
    /// Where the last good configuration is kept.
    std::filesystem::path cacheFile;
};

class HttpsRemoteConfig : public RemoteConfig {
public:
    /// The store key of the anonymous player's token.
    static constexpr std::string_view kTokenKey = "RemoteConfig.Token";

    /// Takes the cached configuration, if there is a readable one, as the values in force (a
    /// damaged cache is logged and ignored).
    explicit HttpsRemoteConfig(HttpsRemoteConfigSettings settings);

    std::string GetJson(std::string_view key, std::string_view defaultValue) const override;

    Routine CheckConnectivity() override;
    bool isOnline() const override { return online_; }
    Routine InitializeServices(std::string name, KeyValueStore& store) override;
    bool isSignedIn() const override { return !token_.empty(); }
    Routine SignInAnonymously() override;
    void SetEnvironmentId(std::string environmentId) override;
    Routine Fetch(nlohmann::json userAttributes, nlohmann::json appAttributes) override;
    RemoteConfigOrigin origin() const override { return origin_; }
    void Confirm() override;
    bool Refuse(std::string_view reason) override;

private:
    // One request to baseUrl + path, awaited; its outcome lands in `response`.
    Routine Exchange(std::string path, std::string body, std::vector<std::string> headers,
                     HttpsResponse* response) const;
    // The one line for a fetch that changed nothing.
    void KeepValues(const std::string& reason) const;
    void ReadCache();
    void WriteCache(const std::string& text) const;

    HttpsRemoteConfigSettings settings_;
    RemoteValues values_;
    // The cache's values as read at start, for a refused answer to give way to.
    std::optional<RemoteValues> cached_;
    // The fetched answer, written to the cache once the game confirms it.
    std::string unconfirmed_;
    RemoteConfigOrigin origin_ = RemoteConfigOrigin::Default;
    bool online_ = false;
    std::string environmentName_;
    std::string environmentId_;
    std::string token_;
    KeyValueStore* store_ = nullptr;
};

}  // namespace engine
