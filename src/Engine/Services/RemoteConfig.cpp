/*
 * Flattens a JSON object into texts by key, and gives the start-up steps bodies that finish at
 * once.
 */
#include "Engine/Services/RemoteConfig.h"

#include <nlohmann/json.hpp>

namespace engine {

RemoteValues RemoteValuesOf(const nlohmann::json& object) {
    RemoteValues values;
    for (const auto& [key, value] : object.items()) {
        // The string "5" and the number 5 both become the text 5; dump alone would keep the
        // string's quotes.
        values.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
}

Routine RemoteConfig::CheckConnectivity() {
    co_return;
}

Routine RemoteConfig::InitializeServices(std::string /*name*/, KeyValueStore& /*store*/) {
    co_return;
}

Routine RemoteConfig::SignInAnonymously() {
    co_return;
}

Routine RemoteConfig::Fetch(nlohmann::json /*userAttributes*/, nlohmann::json /*appAttributes*/) {
    co_return;
}

}  // namespace engine
