#pragma once
// A remote configuration read from a local JSON file (`--remote-config FILE`), or an empty one
// that answers every key with its default. The file is one JSON object; each top-level key holds
// the JSON text of that key: an object or array value is its compact text, a string value is
// taken as the JSON text it contains, any other value is its JSON text.

#include "Engine/Services/RemoteConfig.h"

#include <filesystem>
#include <functional>
#include <map>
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
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
