#pragma once
// The remote configuration as the game reads it: JSON text stored under keys, set up before the
// game scene starts. Where the values come from (a local file, a service fetched at start-up) is
// the implementation's business; readers only ask for a key with a default.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A configuration source that cannot be used: a missing or malformed file. The message is one
/// line naming the source.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// The JSON text stored under `key`, or `defaultValue` when the configuration does not hold
    /// the key.
    virtual std::string GetJson(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace engine
