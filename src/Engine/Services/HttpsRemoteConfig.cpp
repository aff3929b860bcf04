/*
 * Fetches configuration values as JSON over HTTPS and serves them by key, with a cache file to
 * fall back on. The constructor loads the cache, so values can be read before any request; the
 * routines then wait for their exchange frame by frame. InitializeServices has to run before
 * SignInAnonymously, which stores the token that Fetch sends. Fetched values take effect at once
 * but reach the cache file only through Confirm, while Refuse steps back to the cached values or
 * the defaults. Failed requests are logged and leave the current values in place.
 */
#include "Engine/Services/HttpsRemoteConfig.h"

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr const char* kJsonHeader = "Content-Type: application/json";

// What an exchange that failed or answered with an error status says about itself.
std::string Failure(const HttpsResponse& response) {
    if (!response.received) {
        return response.error;
    }
    return "status " + std::to_string(response.status);
}

// Requests are built outside the coroutines: GCC 12 mishandles initializer lists in them.
std::string SignInBody(const std::string& environment) {
    return nlohmann::json{{"environment", environment}}.dump();
}

std::string FetchBody(const std::string& environment, const std::string& environmentId,
                      nlohmann::json userAttributes, nlohmann::json appAttributes) {
    return nlohmann::json{{"environment", environment},
                          {"environmentId", environmentId},
                          {"userAttributes", std::move(userAttributes)},
                          {"appAttributes", std::move(appAttributes)}}
        .dump();
}

// An empty token leaves the Authorization header out, as sign-in needs.
std::vector<std::string> Headers(const std::string& token) {
    std::vector<std::string> headers(1, kJsonHeader);
    if (!token.empty()) {
        headers.push_back("Authorization: Bearer " + token);
    }
    return headers;
}

// An answer that arrived with an error status is not a success: 204 passes, 304 and 404 do not.
bool Succeeded(const HttpsResponse& response) {
    return response.received && response.status >= 200 && response.status < 300;
}

}  // namespace

HttpsRemoteConfig::HttpsRemoteConfig(HttpsRemoteConfigSettings settings)
    : settings_(std::move(settings)) {
    ReadCache();
}

// A missing key is not an error: the caller gets a copy of its own default.
std::string HttpsRemoteConfig::GetJson(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(defaultValue);
}

// The texts are taken by value because the coroutine lives on across frames. `response` must stay
// valid until it ends; callers pass a local of their own coroutine and await this one. The path is
// appended to the base URL as it is, so it brings its own leading '/'.
Routine HttpsRemoteConfig::Exchange(std::string path, std::string body,
                                    std::vector<std::string> headers,
                                    HttpsResponse* response) const {
    HttpsRequest request(settings_.baseUrl + path, std::move(body), std::move(headers),
                         settings_.https);
    while (!request.Poll()) {
        co_await NextFrame{};
    }
    *response = request.response();
}

Routine HttpsRemoteConfig::CheckConnectivity() {
    HttpsResponse response;
    co_await Exchange("/v1/ping", {}, {}, &response);
    // A server that answers with an error status counts as offline too.
    online_ = Succeeded(response);
    if (!online_) {
        LogInfo("remote configuration: {} cannot be reached ({}); starting offline",
                Excerpt(settings_.baseUrl), Failure(response));
    }
}

// Keeps a pointer to `store`, which must therefore outlive its use by sign-in and Fetch. A token
// saved by an earlier run is taken up here, so Fetch can send it without a new sign-in.
Routine HttpsRemoteConfig::InitializeServices(std::string name, KeyValueStore& store) {
    environmentName_ = std::move(name);
    store_ = &store;
    token_ = store.GetString(kTokenKey);
    co_return;
}

// On failure it logs and returns, leaving the previous token in memory and in the store.
Routine HttpsRemoteConfig::SignInAnonymously() {
    if (!store_) {
        throw std::logic_error("HttpsRemoteConfig: sign-in before the services were started");
    }
    HttpsResponse response;
    co_await Exchange("/v1/auth/anonymous", SignInBody(environmentName_), Headers({}), &response);
    if (!Succeeded(response)) {
        LogWarning("remote configuration: anonymous sign-in failed ({})", Failure(response));
        co_return;
    }
    std::string error;
    const std::optional<nlohmann::json> answer = TryParseJson(response.body, error);
    std::string token;
    if (answer && answer->is_object()) {
        const auto found = answer->find("token");
        if (found != answer->end() && found->is_string()) {
            token = found->get<std::string>();
        }
    }
    // An answer that is not JSON, not an object, or has a missing, non-string or empty token ends
    // up here alike.
    if (token.empty()) {
        // The body is not quoted: it may hold a token under another name.
        LogWarning("remote configuration: anonymous sign-in answered without a token{}",
                   answer ? "" : ": " + error);
        co_return;
    }
    token_ = std::move(token);
    store_->SetString(kTokenKey, token_);
    store_->Flush();
}

void HttpsRemoteConfig::SetEnvironmentId(std::string environmentId) {
    environmentId_ = std::move(environmentId);
}

// The values are replaced only once the answer has proved to be a JSON object; before that, each
// failure returns through KeepValues.
Routine HttpsRemoteConfig::Fetch(nlohmann::json userAttributes, nlohmann::json appAttributes) {
    HttpsResponse response;
    co_await Exchange("/v1/config",
                      FetchBody(environmentName_, environmentId_, std::move(userAttributes),
                                std::move(appAttributes)),
                      Headers(token_), &response);
    if (response.received && response.status == 401 && store_) {
        // The service forgot the player: the next start signs in afresh.
        token_.clear();
        // Deleted from the store as well, or InitializeServices would read the rejected token
        // again on the next start.
        store_->Delete(kTokenKey);
        store_->Flush();
    }
    if (!Succeeded(response)) {
        KeepValues(Failure(response));
        co_return;
    }
    std::string error;
    const std::optional<nlohmann::json> answer = TryParseJson(response.body, error);
    if (!answer || !answer->is_object()) {
        KeepValues(answer ? "expected a JSON object, got " + std::string(JsonKindName(*answer))
                          : error);
        co_return;
    }
    values_ = RemoteValuesOf(*answer);
    origin_ = RemoteConfigOrigin::Fetched;
    // Kept as text until the game confirms the values, so that refused ones do not overwrite a
    // usable cache.
    unconfirmed_ = answer->dump();
}

// Clearing the text makes a second call do nothing, as does a call when no fetch has succeeded.
void HttpsRemoteConfig::Confirm() {
    if (!unconfirmed_.empty()) {
        WriteCache(unconfirmed_);
        unconfirmed_.clear();
    }
}

// Steps back one level per call and returns false once the defaults are in use. With a cache and
// no new fetch in between, fetched values give way to the cached ones, then to the defaults, and a
// third call returns false.
bool HttpsRemoteConfig::Refuse(std::string_view reason) {
    if (origin_ == RemoteConfigOrigin::Default) {
        return false;
    }
    // Remembered now because origin_ changes before the warning names the refused values.
    const bool fetched = origin_ == RemoteConfigOrigin::Fetched;
    unconfirmed_.clear();
    if (fetched && cached_) {
        values_ = *cached_;
        origin_ = RemoteConfigOrigin::Cached;
    } else {
        // With no values left, GetJson answers with each caller's default. Dropping cached_ too
        // keeps a later refusal from returning to values already refused.
        values_.clear();
        cached_.reset();
        origin_ = RemoteConfigOrigin::Default;
    }
    LogWarning("remote configuration: the game refuses the {} values ({}); using the {} values",
               fetched ? "fetched" : "cached", reason,
               origin_ == RemoteConfigOrigin::Default ? "default" : "cached");
    return true;
}

void HttpsRemoteConfig::KeepValues(const std::string& reason) const {
    LogWarning("remote configuration: the fetch from {} failed ({}); keeping the {} values",
               Excerpt(settings_.baseUrl), reason,
               origin_ == RemoteConfigOrigin::Default ? "default" : "cached");
}

void HttpsRemoteConfig::ReadCache() {
    std::error_code ignored;
    // The error_code overload does not throw; a path that cannot be examined is treated as having
    // no cache.
    if (settings_.cacheFile.empty() || !std::filesystem::exists(settings_.cacheFile, ignored)) {
        return;
    }
    try {
        const nlohmann::json cached = ReadJsonFile(settings_.cacheFile);
        if (!cached.is_object()) {
            // Caught below like a read error, so a cache of the wrong kind costs a warning and
            // does not stop construction.
            throw RemoteConfigError(settings_.cacheFile.generic_string() +
                                    ": expected a JSON object, got " +
                                    std::string(JsonKindName(cached)));
        }
        values_ = RemoteValuesOf(cached);
        cached_ = values_;
        origin_ = RemoteConfigOrigin::Cached;
    } catch (const std::exception& error) {
        LogWarning("remote configuration: the cache is unusable and is ignored: {}", error.what());
    }
}

void HttpsRemoteConfig::WriteCache(const std::string& text) const {
    if (settings_.cacheFile.empty()) {
        return;
    }
    // Written aside and renamed over the old one, so a run killed meanwhile keeps a whole cache.
    std::filesystem::path temporary = settings_.cacheFile;
    // The temporary file lies beside the cache ("config.json.new" for "config.json"), so the
    // rename stays within one directory.
    temporary += ".new";
    std::error_code error;
    // The result is not checked here: if the directory is missing, opening the file fails and is
    // reported below.
    std::filesystem::create_directories(settings_.cacheFile.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the check because buffered text may fail to reach the disk only now. The
        // one test then covers opening, writing and closing, and the old cache is replaced only if
        // all three worked.
        out.close();
        if (!out) {
            LogWarning("remote configuration: cannot write the cache {}",
                       temporary.generic_string());
            return;
        }
    }
    std::filesystem::rename(temporary, settings_.cacheFile, error);
    if (error) {
        LogWarning("remote configuration: cannot write the cache {}: {}",
                   settings_.cacheFile.generic_string(), error.message());
    }
}

}  // namespace engine
