/*
 * Tracks the upgrade level of each player parameter, restores it from the save and answers queries
 * about current and next upgrades. The level lives in the database's records, which _dataMap
 * points to; _containerMap holds the matching copies that are written to the save. Init must fill
 * both before a parameter can be queried. An upgrade event goes through OnUpgradePlayerParameter
 * to SetCurrentUpgradeLevel, which updates the record and its container, saves and then notifies.
 */
#include "Client/Services/PlayerParametersService.h"

#include "Gannet/Core/GNDebug.h"
#include "Gannet/Generated/GNEvents.h"

#include <algorithm>
#include <stdexcept>

namespace Client {

void PlayerParametersService::Init() {
    _dataMap.clear();
    _containerMap.clear();
    if (_database != nullptr) {
        std::vector<PlayerParameterData>& records = _database->Parameters();
        if (_saveService == nullptr && !records.empty()) {
            throw std::logic_error("PlayerParametersService: no save service is bound");
        }
        for (PlayerParameterData& data : records) {
            const std::string& key = data.ParameterTag().Name();
            if (_saveService->Has(key)) {
                Restore(data, key);
            } else {
                // The records belong to the database and may still carry a level from an earlier
                // Init, so level 0 is set explicitly.
                data.SetCurrentUpgradeLevel(0);
            }
            // A failed insertion means the tag came earlier in this same pass, since the map was
            // cleared above.
            if (!_containerMap.try_emplace(data.ParameterTag()).second) {
                throw std::logic_error("PlayerParametersService: the parameter " + key +
                                       " is listed twice");
            }
            _containerMap[data.ParameterTag()].Setup(data);
        }
        // Runs only once the whole list has passed the duplicate check; after a throw _dataMap
        // stays empty. The pointers aim into the database's vector, so they hold only while its
        // elements are not moved or removed.
        for (PlayerParameterData& data : records) {
            _dataMap.emplace(data.ParameterTag(), &data);
        }
    }
    // The listener survives a repeated Init; adding another would raise the level twice for one
    // event.
    if (_eventsService != nullptr && !_listener) {
        _listener = _eventsService->AddListener<Gannet::GNTag>(
            Gannet::Generated::GNEvents::UI__UpgradePlayerParameter(),
            [this, alive = std::weak_ptr<const bool>(_alive)](const Gannet::GNEvent& event,
                                                              const Gannet::GNTag& tag) {
                // The weak pointer expires once _alive is released, so a late call does not touch
                // `this`.
                if (!alive.expired()) {
                    OnUpgradePlayerParameter(event, tag);
                }
            });
    }
}

void PlayerParametersService::Restore(PlayerParameterData& data, const std::string& key) const {
    PlayerParameterDataContainer saved;
    try {
        saved = _saveService->Load(key, saved);
    } catch (const Gannet::GNDataError& error) {
        Gannet::GNDebug::LogWarning("PlayerParametersService: {0}; read as level 0", error.what());
        data.SetCurrentUpgradeLevel(0);
        return;
    }
    const int last = static_cast<int>(data.UpgradesData().size()) - 1;
    // With three upgrades `last` is 2, so a saved 5 reads as 2 and a saved -1 as 0. The corrected
    // level goes into the record only; the save keeps its old value until the level next changes.
    const int level = std::clamp(saved.currentLevel, 0, last);
    if (level != saved.currentLevel) {
        Gannet::GNDebug::LogWarning(
            "PlayerParametersService: saved {0} has level {1}, outside 0 to {2}; read as {3}", key,
            saved.currentLevel, last, level);
    }
    data.SetCurrentUpgradeLevel(level);
}

const PlayerParameterData* PlayerParametersService::GetData(const Gannet::GNTag& tag) const {
    const auto found = _dataMap.find(tag);
    return found != _dataMap.end() ? found->second : nullptr;
}

const PlayerParameterDataContainer* PlayerParametersService::GetDataContainer(
    const Gannet::GNTag& tag) const {
    const auto found = _containerMap.find(tag);
    return found != _containerMap.end() ? &found->second : nullptr;
}

std::span<const PlayerParameterData> PlayerParametersService::Parameters() const {
    if (_database == nullptr) {
        return {};
    }
    // In a const method the database behind the pointer is still non-const; as_const selects the
    // const overload of Parameters.
    return std::as_const(*_database).Parameters();
}

int PlayerParametersService::GetCurrentUpgradeLevel(const Gannet::GNTag& tag) const {
    return Require(tag).CurrentUpgradeLevel();
}

void PlayerParametersService::SetCurrentUpgradeLevel(const Gannet::GNTag& tag, int value) {
    PlayerParameterData& data = Require(tag);
    // Setting the level already in force neither saves nor raises anything.
    if (value == data.CurrentUpgradeLevel()) {
        return;
    }
    const int last = static_cast<int>(data.UpgradesData().size()) - 1;
    if (value < 0 || value > last) {
        throw std::out_of_range("PlayerParametersService: " + tag.Name() + " has no level " +
                                std::to_string(value));
    }
    // The record comes first because Setup fills the container from it, and the container is what
    // gets saved. The event is last, so listeners already read the new level.
    data.SetCurrentUpgradeLevel(value);
    PlayerParameterDataContainer& container = _containerMap.at(data.ParameterTag());
    container.Setup(data);
    _saveService->Save(data.ParameterTag().Name(), container);
    _playerParameterUpgraded.Raise(tag, value);
}

float PlayerParametersService::GetCurrentUpgradeValue(const Gannet::GNTag& tag) const {
    const PlayerParameterData& data = Require(tag);
    return data.UpgradesData()[static_cast<std::size_t>(data.CurrentUpgradeLevel())].Value();
}

bool PlayerParametersService::HasNextUpgrade(const Gannet::GNTag& tag) const {
    const PlayerParameterData& data = Require(tag);
    // With three upgrades, levels 0 and 1 have a next one and level 2 does not. The size is cast
    // before subtracting, which keeps the arithmetic signed.
    return data.CurrentUpgradeLevel() < static_cast<int>(data.UpgradesData().size()) - 1;
}

int PlayerParametersService::GetNextUpgradePrice(const Gannet::GNTag& tag) const {
    if (!HasNextUpgrade(tag)) {
        // A price of 0 can also belong to a real upgrade; HasNextUpgrade tells the two apart.
        return 0;
    }
    const PlayerParameterData& data = Require(tag);
    return data.UpgradesData()[static_cast<std::size_t>(data.CurrentUpgradeLevel()) + 1].Price();
}

float PlayerParametersService::GetNextUpgradeValue(const Gannet::GNTag& tag) const {
    if (!HasNextUpgrade(tag)) {
        // At the last level the next value equals the current one, so their difference is 0.
        return GetCurrentUpgradeValue(tag);
    }
    const PlayerParameterData& data = Require(tag);
    return data.UpgradesData()[static_cast<std::size_t>(data.CurrentUpgradeLevel()) + 1].Value();
}

const std::string& PlayerParametersService::GetPlayerParameterIcon(const Gannet::GNTag& tag) const {
    return Require(tag).ParameterIcon();
}

const std::string& PlayerParametersService::GetPlayerParameterName(const Gannet::GNTag& tag) const {
    return Require(tag).ParameterName();
}

void PlayerParametersService::OnUpgradePlayerParameter(const Gannet::GNEvent& /*event*/,
                                                       const Gannet::GNTag& tag) {
    // HasElement is asked first because HasNextUpgrade throws for an unknown tag. Events for
    // unknown or fully upgraded parameters are ignored, and the price is neither checked nor
    // charged here.
    if (HasElement(tag) && HasNextUpgrade(tag)) {
        SetCurrentUpgradeLevel(tag, GetCurrentUpgradeLevel(tag) + 1);
    }
}

PlayerParameterData& PlayerParametersService::Require(const Gannet::GNTag& tag) const {
    const auto found = _dataMap.find(tag);
    if (found == _dataMap.end()) {
        throw std::invalid_argument("PlayerParametersService: no parameter " + tag.Name());
    }
    return *found->second;
}

}  // namespace Client
