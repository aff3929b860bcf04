#pragma once
// What a run of the game earned and bought, for the balance report (--report): the time of every
// purchase, hire and upgrade, the cash in the wallet over time and what was gained each minute,
// the longest stretch without a purchase, and whether everything was bought. It listens to the
// wallet and the purchases from its Init on; what was bought before this run is not its
// business. Times are the game's simulated seconds. Main thread only.

#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/WorkersService.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Time;
}

namespace Client {

class BalanceService : public virtual Gannet::IGNService {
    GN_TYPE(BalanceService, Gannet::IGNService)
public:
    /// The wallet item whose count the report follows.
    static constexpr std::string_view kCashTag = "Items/Cash";

    static void DescribeInjection(Gannet::GNInjection<BalanceService>& injection) {
        injection.Field(&BalanceService::_itemService)
            .Field(&BalanceService::_buildingsService)
            .Field(&BalanceService::_workersService)
            .Field(&BalanceService::_playerParametersService)
            .Method(&BalanceService::Init);
    }

    /// `time` must outlive the service.
    explicit BalanceService(const engine::Time& time) : _time(time) {}
    BalanceService(const BalanceService&) = delete;
    BalanceService& operator=(const BalanceService&) = delete;
    ~BalanceService() override;

    /// Starts listening. Throws std::logic_error when a service it listens to is not bound.
    void Init();

    /// What the game's systems tell it, as it happens.
    enum class Count { VisitorServed, BeachCleaned };
    void Add(Count what) { ++_counts[static_cast<int>(what)]; }
    /// Add on `service` where one is bound.
    static void CountOn(BalanceService* service, Count what) {
        if (service) {
            service->Add(what);
        }
    }

    struct Purchase {
        double time = 0.0;
        std::string tag;
        /// "building", "worker" or "upgrade".
        const char* kind = "";
        /// The level an upgrade reached; 0 for the others.
        int level = 0;
    };
    const std::vector<Purchase>& purchases() const { return _purchases; }

    /// Buildings and workers still to buy, and upgrade levels still to take.
    int Remaining() const;
    /// What Remaining counts: the tag of each building and worker, and {"tag", "levels"} for
    /// each upgrade short of its last level.
    nlohmann::json Left() const;
    /// The longest time from the start, or a purchase, to the next purchase, or to now while
    /// something is left to buy.
    double LongestStretchWithoutPurchase() const;

    /// The report: {"duration", "purchases": [{"time", "tag", "kind", "level"?}],
    /// "cashPerMinute": [gained in minute 1, 2, ...], "cash": [[time, count], ...],
    /// "earned", "visitorsServed", "beachCycles" (cleanings), "longestStretchWithoutPurchase",
    /// "remaining", "left", "everythingBoughtAt" (null until then)}.
    nlohmann::json Report() const;

private:
    void OnCash();
    void OnPurchase(const Gannet::GNTag& tag, const char* kind, int level);
    double Now() const;

    const engine::Time& _time;
    ItemService* _itemService = nullptr;
    BuildingsService* _buildingsService = nullptr;
    WorkersService* _workersService = nullptr;
    PlayerParametersService* _playerParametersService = nullptr;
    const Gannet::GNTag* _cash = nullptr;
    double _start = 0.0;
    int _lastCash = 0;
    long long _earned = 0;
    std::vector<long long> _gainedPerMinute;
    std::vector<std::pair<double, int>> _cashSamples;
    std::vector<Purchase> _purchases;
    double _everythingBoughtAt = -1.0;
    std::array<int, 4> _handlers{};
    std::array<int, 2> _counts{};
};

}  // namespace Client
