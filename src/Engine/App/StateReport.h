#pragma once
// The game's state as one JSON document, for --state-out: each part of the game adds a section
// (the wallet, purchases, the player, ...) that is read when the report is taken.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class StateReport {
public:
    using Section = std::function<nlohmann::json()>;

    /// Adds or replaces the section `name`.
    void Set(const std::string& name, Section section);
    void Remove(const std::string& name);

    /// Every section read now, by name. A section that throws is reported as
    /// {"error": "<its message>"}, so one broken part does not lose the others.
    nlohmann::json Take() const;
    /// Take, written to `path` (indented). Throws std::runtime_error naming the path when it
    /// cannot be written.
    void Write(const std::filesystem::path& path) const;

private:
    std::vector<std::pair<std::string, Section>> sections_;
};

}  // namespace engine
