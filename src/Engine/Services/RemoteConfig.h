#pragma once
// The remote configuration as the game reads it: JSON text stored under keys, set up before the
// game scene starts. Where the values come from (a local file, a service fetched at start-up) is
// the implementation's business; readers only ask for a key with a default.
//
// The start-up operations, in the order the loading screen uses them, end to end as routines.
// Their defaults are those of a configuration with no service: offline, never signed in,
// nothing fetched. A service that cannot be reached or answers badly is not an error: it logs
// one line and leaves the values in force unchanged. Values the game cannot use are refused by
// the game once it has tried them (Refuse), and kept for later runs only once it has used them
// (Confirm).

#include "Engine/Core/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

/// A configuration source that cannot be used: a missing or malformed file. The message is one
/// line naming the source.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the values in force came from; the numbers are those the game logs by.
enum class RemoteConfigOrigin { Default = 0, Cached = 1, Fetched = 2 };

/// Each key's JSON text.
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// The values of a JSON object of keys: an object or array value is its compact text, a string
/// value is taken as the JSON text it holds, any other value is its JSON text.
RemoteValues RemoteValuesOf(const nlohmann::json& object);

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// The JSON text stored under `key`, or `defaultValue` when the configuration does not hold
    /// the key.
    virtual std::string GetJson(std::string_view key, std::string_view defaultValue) const = 0;

    /// Finds out whether the service can be reached; sets isOnline().
    virtual Routine CheckConnectivity();
    virtual bool isOnline() const { return false; }
    /// Starts the online services for the environment `name` ("dev", "production"); a player
    /// signed in on an earlier run (kept in `store`) is signed in again. `store` must outlive
    /// the start-up.
    virtual Routine InitializeServices(std::string name, KeyValueStore& store);
    virtual bool isSignedIn() const { return false; }
    /// Signs in a new anonymous player, kept in the store given to InitializeServices.
    virtual Routine SignInAnonymously();
    /// The configuration environment fetched from.
    virtual void SetEnvironmentId(std::string /*environmentId*/) {}
    /// Fetches the configuration of the environment for these attributes (JSON objects). On
    /// success its values are in force, and kept for later runs once the game confirms them.
    virtual Routine Fetch(nlohmann::json userAttributes, nlohmann::json appAttributes);
    virtual RemoteConfigOrigin origin() const { return RemoteConfigOrigin::Default; }

    /// The game has applied the values in force without error: fetched ones are kept for later
    /// runs.
    virtual void Confirm() {}
    /// The game cannot use the values in force (`reason` names the key and the field): they
    /// give way, with one warning, to those of the origin below (fetched to cached or default,
    /// cached to default), which are tried next. False when there is nothing below them: the
    /// values stay, and the refusal is the caller's error.
    virtual bool Refuse(std::string_view /*reason*/) { return false; }
};

}  // namespace engine
