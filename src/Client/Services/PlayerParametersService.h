#pragma once
// The player's upgrade levels: what each parameter (cleaning speed, stack capacity,
// cleaning-tool width, pickup radius) is worth at its level, what the next level costs, and the
// upgrade itself, which the pop-up asks for by broadcasting "UI/UpgradePlayerParameter" with the
// parameter's tag once it has taken the price. A parameter's level indexes its upgradesData;
// it is saved under the tag's name alone as {"currentLevel":2}, and a player never saved
// starts every parameter at level 0. Readers ask for the value whenever they need it, so an
// upgrade takes effect at once; the look-ups allocate nothing.
//
// Every operation but HasElement, GetData, GetDataContainer, Parameters and the event's
// listener needs a parameter's tag; others throw std::invalid_argument. Main thread only.

#include "Client/Databases/PlayerParametersDatabase.h"
#include "Client/Objects/PlayerParameterData.h"
#include "Client/Objects/PlayerParameterDataContainer.h"
#include "Client/Services/SaveService.h"
#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Events/GNCallback.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Tags/GNTag.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace Client {

class PlayerParametersService : public virtual Gannet::IGNService {
    GN_TYPE(PlayerParametersService, Gannet::IGNService)
public:
    /// The parameter's tag and its new level.
    using UpgradeNotification = Gannet::GNDebugNotification<const Gannet::GNTag&, int>;

    static void DescribeInjection(Gannet::GNInjection<PlayerParametersService>& injection) {
        injection.Field(&PlayerParametersService::_database)
            .Field(&PlayerParametersService::_saveService)
            .Field(&PlayerParametersService::_eventsService)
            .Method(&PlayerParametersService::Init);
    }

    PlayerParametersService() = default;
    PlayerParametersService(const PlayerParametersService&) = delete;
    PlayerParametersService& operator=(const PlayerParametersService&) = delete;

    /// Reads every parameter's saved level into its record, in database order, and starts
    /// listening to "UI/UpgradePlayerParameter". A saved value that is not a level, or a level
    /// outside the parameter's table, reads as the nearest valid level (0 for unreadable), with
    /// one warning. Throws std::logic_error for a tag listed twice, or for parameters without a
    /// save service.
    void Init();

    /// The record, or null for a tag that is not a parameter.
    const PlayerParameterData* GetData(const Gannet::GNTag& tag) const;
    /// The saved form of the parameter, or null.
    const PlayerParameterDataContainer* GetDataContainer(const Gannet::GNTag& tag) const;
    bool HasElement(const Gannet::GNTag& tag) const { return GetData(tag) != nullptr; }
    /// Every parameter, in database order.
    std::span<const PlayerParameterData> Parameters() const;

    int GetCurrentUpgradeLevel(const Gannet::GNTag& tag) const;
    /// Moves the parameter to `value`, saves it and raises PlayerParameterUpgraded; nothing at
    /// all when it is at `value` already. Throws std::out_of_range for a level outside its
    /// table.
    void SetCurrentUpgradeLevel(const Gannet::GNTag& tag, int value);
    /// The value of the entry at the current level.
    float GetCurrentUpgradeValue(const Gannet::GNTag& tag) const;
    bool HasNextUpgrade(const Gannet::GNTag& tag) const;
    /// The price of the next level; 0 at the last level.
    int GetNextUpgradePrice(const Gannet::GNTag& tag) const;
    /// The value of the next level; the current value at the last level.
    float GetNextUpgradeValue(const Gannet::GNTag& tag) const;
    /// The sprite's asset key.
    const std::string& GetPlayerParameterIcon(const Gannet::GNTag& tag) const;
    const std::string& GetPlayerParameterName(const Gannet::GNTag& tag) const;

    /// The listener of "UI/UpgradePlayerParameter": one level up when there is one; nothing at
    /// the last level or for a tag that is not a parameter.
    void OnUpgradePlayerParameter(const Gannet::GNEvent& event, const Gannet::GNTag& tag);

    /// Raised after every level change.
    UpgradeNotification& PlayerParameterUpgraded() { return _playerParameterUpgraded; }

private:
    PlayerParameterData& Require(const Gannet::GNTag& tag) const;
    void Restore(PlayerParameterData& data, const std::string& key) const;

    PlayerParametersDatabase* _database = nullptr;
    SaveService* _saveService = nullptr;
    Gannet::IGNEventsService* _eventsService = nullptr;
    std::unordered_map<Gannet::GNTag, PlayerParameterData*> _dataMap;
    std::unordered_map<Gannet::GNTag, PlayerParameterDataContainer> _containerMap;
    UpgradeNotification _playerParameterUpgraded;
    Gannet::GNListener<Gannet::GNTag> _listener;
    // The listener holds a weak reference to this: once the service is gone its handler does
    // nothing. Removing the listener on destruction instead is not safe, since a container
    // destroyed at exit outlives the messenger's static tables.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Client
