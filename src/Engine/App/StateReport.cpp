#include "Engine/App/StateReport.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {

void StateReport::Set(const std::string& name, Section section) {
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    if (found != sections_.end()) {
        found->second = std::move(section);
    } else {
        sections_.emplace_back(name, std::move(section));
    }
}

void StateReport::Remove(const std::string& name) {
    std::erase_if(sections_, [&](const auto& entry) { return entry.first == name; });
}

nlohmann::json StateReport::Take() const {
    nlohmann::json report = nlohmann::json::object();
    for (const auto& [name, section] : sections_) {
        try {
            report[name] = section();
        } catch (const std::exception& error) {
            report[name] = {{"error", error.what()}};
        }
    }
    return report;
}

void StateReport::Write(const std::filesystem::path& path) const {
    const std::string text = Take().dump(2) + "\n";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(text.data(), static_cast<std::streamsize>(text.size())) ||
        !file.flush()) {
        throw std::runtime_error("cannot write the state to " + path.string());
    }
}

}  // namespace engine
