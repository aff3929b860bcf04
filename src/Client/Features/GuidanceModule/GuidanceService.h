#pragma once
// Guidance: the first-session steps a new player is led through, each shown as a line at the
// top of the HUD until it is done, and the next goal the ground arrow points at (chosen each
// frame by GuidanceSystem). A step done is kept in the save as "Guidance_" + its id ("1"), and
// the player's choice to show guidance at all as "Settings_Guidance" ("1" or "0"). A save that
// already holds a purchase but no step (a returning player) counts every step as done.
// Main thread only.

#include "Client/Features/GuidanceModule/GuidanceChoice.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/SaveService.h"
#include "Client/Services/WorkersService.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"

#include <array>
#include <optional>
#include <string_view>

namespace Client {

/// The first-session steps, in the order they are shown.
enum class GuidanceStep { FirstCash, FirstService, FirstPurchase, FirstCleaning, UpgradePopUp };
inline constexpr int kGuidanceStepCount = 5;

class GuidanceService : public virtual Gannet::IGNService {
    GN_TYPE(GuidanceService, Gannet::IGNService)
public:
    static constexpr std::string_view kEnabledKey = "Settings_Guidance";

    static void DescribeInjection(Gannet::GNInjection<GuidanceService>& injection) {
        injection.Field(&GuidanceService::_itemService)
            .Field(&GuidanceService::_buildingsService)
            .Field(&GuidanceService::_workersService)
            .Field(&GuidanceService::_saveService)
            .Method(&GuidanceService::Init);
    }

    GuidanceService() = default;
    GuidanceService(const GuidanceService&) = delete;
    GuidanceService& operator=(const GuidanceService&) = delete;
    ~GuidanceService() override;

    /// Reads the saved steps and setting, then completes the cash step on the first rise of
    /// the wallet's cash and the purchase step on the first purchase completed.
    /// Throws std::logic_error when a service it needs is not bound.
    void Init();

    bool enabled() const { return _enabled; }
    /// Shows or hides guidance and saves the choice.
    void SetEnabled(bool enabled);

    bool IsDone(GuidanceStep step) const { return _done[static_cast<int>(step)]; }
    /// Marks the step done and saves it; nothing when it already is.
    void Complete(GuidanceStep step);
    /// The first step not done yet, or none once all are.
    std::optional<GuidanceStep> CurrentStep() const;

    /// The step's id in the save and the report ("firstCash").
    static std::string_view IdOf(GuidanceStep step);
    /// The line the HUD shows for it.
    static std::string_view TextOf(GuidanceStep step);

    /// What GuidanceSystem shows this frame: the goal, and whether the ground arrow is out.
    void Show(const GuidanceGoal& goal, bool arrowShown) {
        _goal = goal;
        _arrowShown = arrowShown;
    }
    const GuidanceGoal& goal() const { return _goal; }
    bool arrowShown() const { return _arrowShown; }

private:
    void OnItemUpdate(const Gannet::GNTag& tag);
    void OnPurchase(bool complete);
    static std::string SaveKeyOf(GuidanceStep step);

    ItemService* _itemService = nullptr;
    BuildingsService* _buildingsService = nullptr;
    WorkersService* _workersService = nullptr;
    SaveService* _saveService = nullptr;
    bool _enabled = true;
    std::array<bool, kGuidanceStepCount> _done{};
    int _cash = 0;
    GuidanceGoal _goal;
    bool _arrowShown = false;
    std::array<int, 3> _handlers{};
};

}  // namespace Client
