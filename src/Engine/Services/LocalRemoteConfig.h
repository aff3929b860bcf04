#pragma once
// A remote configuration read from a local JSON file (`--remote-config FILE`), or an empty one
// that answers every key with its default. The file is one JSON object of keys (RemoteValuesOf).
// It takes no part in the start-up: it is offline.

#include "Engine/Services/RemoteConfig.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class LocalRemoteConfig : public RemoteConfig {
public:
    /// Holds no key.
    LocalRemoteConfig() = default;

    /// The configuration in `file`. Throws RemoteConfigError naming the file when it is missing,
    /// unreadable, not JSON or not a JSON object.
    static LocalRemoteConfig FromFile(const std::filesystem::path& file);

    std::string GetJson(std::string_view key, std::string_view defaultValue) const override;

private:
    RemoteValues values_;
};

}  // namespace engine
