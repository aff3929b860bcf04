/*
 * Records a run's earnings and purchases from the events of four services and turns them into a
 * JSON report. Init needs the injected services; it sets the start time and first cash count, then
 * attaches the handlers. From then on OnCash keeps the curve and the gains, and OnPurchase the
 * list of purchases. Remaining and Left query the services afresh instead of the recorded events,
 * so they reflect the present state.
 */
#include "Client/Balance/BalanceService.h"

#include "Engine/Core/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Client {

namespace {

// Wallet changes closer together than this share one sample of the cash curve.
constexpr double kSampleSpacing = 1.0;

// Times to the hundredth of a second: the report is read by people and compared by scripts.
double Rounded(double seconds) {
    return std::round(seconds * 100.0) / 100.0;
}

// Serves both buildings and workers, whose elements share IsUnlock and Tag.
template <class Service>
void AddPurchasesLeft(const Service& service, nlohmann::json& left) {
    for (const auto& data : service.Elements()) {
        if (!data.IsUnlock()) {
            left.push_back(data.Tag().Name());
        }
    }
}

}  // namespace

void BalanceService::Init() {
    if (!_itemService || !_buildingsService || !_workersService || !_playerParametersService) {
        throw std::logic_error(
            "BalanceService: no ItemService, BuildingsService, WorkersService or "
            "PlayerParametersService is bound");
    }
    _start = _time.time();
    // The tag's address is kept, so the item must outlive the listening. Without a cash item _cash
    // stays null and the curve stays at 0.
    for (const IItem* item : _itemService->Items()) {
        if (item->ItemTag().Name() == kCashTag) {
            _cash = &item->ItemTag();
            _lastCash = item->Get();
        }
    }
    // This first sample is what lets OnCash call back() without an empty check.
    _cashSamples.emplace_back(0.0, _lastCash);
    _handlers[0] = _itemService->OnItemUpdate().Add([this](const Gannet::GNTag& tag) {
        if (_cash && tag == *_cash) {
            OnCash();
        }
    });
    _handlers[1] = _buildingsService->OnPurchasedItemPay().Add([this](const Gannet::GNTag& tag) {
        // A payment that leaves the building locked is only a part of its price and is not
        // recorded.
        if (_buildingsService->IsUnlock(tag)) {
            OnPurchase(tag, "building", 0);
        }
    });
    _handlers[2] = _workersService->OnPurchasedItemPay().Add([this](const Gannet::GNTag& tag) {
        if (_workersService->IsUnlock(tag)) {
            OnPurchase(tag, "worker", 0);
        }
    });
    _handlers[3] = _playerParametersService->PlayerParameterUpgraded().Add(
        [this](const Gannet::GNTag& tag, int level) { OnPurchase(tag, "upgrade", level); });
}

// The handlers capture this, so they must go before the object does. A first handler of 0 means
// Init never attached them, and the service pointers may then be null.
BalanceService::~BalanceService() {
    // Bound after the services it listens to, so destroyed before them.
    if (_handlers[0] != 0) {
        _itemService->OnItemUpdate().Remove(_handlers[0]);
        _buildingsService->OnPurchasedItemPay().Remove(_handlers[1]);
        _workersService->OnPurchasedItemPay().Remove(_handlers[2]);
        _playerParametersService->PlayerParameterUpgraded().Remove(_handlers[3]);
    }
}

double BalanceService::Now() const {
    return _time.time() - _start;
}

void BalanceService::OnCash() {
    const int count = _itemService->Get(*_cash);
    const double now = Now();
    // Only rises count as earnings: 100, 130, 90 earns 30, and the spending takes nothing off.
    if (count > _lastCash) {
        // A gain at 125 s goes to index 2; the resize fills skipped minutes with 0.
        const auto minute = static_cast<std::size_t>(now / 60.0);
        if (_gainedPerMinute.size() <= minute) {
            _gainedPerMinute.resize(minute + 1, 0);
        }
        _gainedPerMinute[minute] += count - _lastCash;
        _earned += count - _lastCash;
    }
    _lastCash = count;
    // A close change replaces the count but keeps the sample's time, so steady changes still start
    // a new sample about every second. Changes at 10.0, 10.4 and 11.1 leave samples at 10.0, with
    // the count from 10.4, and at 11.1.
    if (now - _cashSamples.back().first < kSampleSpacing) {
        _cashSamples.back().second = count;
    } else {
        _cashSamples.emplace_back(now, count);
    }
}

void BalanceService::OnPurchase(const Gannet::GNTag& tag, const char* kind, int level) {
    // A building or worker is bought once (a payment into one complete already changes
    // nothing); every upgrade event is a level of its own.
    const bool repeated =
        level == 0 && std::any_of(_purchases.begin(), _purchases.end(),
                                  [&tag](const Purchase& done) { return done.tag == tag.Name(); });
    if (repeated) {
        return;
    }
    _purchases.push_back({Now(), std::string(tag.Name()), kind, level});
    // Set once, by the purchase that leaves nothing to buy.
    if (_everythingBoughtAt < 0.0 && Remaining() == 0) {
        _everythingBoughtAt = Now();
    }
}

int BalanceService::Remaining() const {
    int left = 0;
    for (const nlohmann::json& entry : Left()) {
        // A string is one building or worker, an object several levels: two strings and an object
        // with 3 levels make 5.
        left += entry.is_string() ? 1 : entry["levels"].get<int>();
    }
    return left;
}

nlohmann::json BalanceService::Left() const {
    nlohmann::json left = nlohmann::json::array();
    AddPurchasesLeft(*_buildingsService, left);
    AddPurchasesLeft(*_workersService, left);
    for (const PlayerParameterData& parameter : _playerParametersService->Parameters()) {
        // The cast comes before the subtraction so that an empty list gives -1, not a huge
        // unsigned number. With 5 entries and current level 2, 2 levels are left.
        const int last = static_cast<int>(parameter.UpgradesData().size()) - 1;
        if (parameter.CurrentUpgradeLevel() < last) {
            left.push_back({{"tag", parameter.ParameterTag().Name()},
                            {"levels", last - parameter.CurrentUpgradeLevel()}});
        }
    }
    return left;
}

double BalanceService::LongestStretchWithoutPurchase() const {
    double longest = 0.0;
    double previous = 0.0;
    for (const Purchase& purchase : _purchases) {
        longest = std::max(longest, purchase.time - previous);
        previous = purchase.time;
    }
    // The open stretch counts only while something is left. Purchases at 30 and 100 with the time
    // now 250 give 150, or 70 once all is bought.
    if (Remaining() > 0) {
        longest = std::max(longest, Now() - previous);
    }
    return longest;
}

nlohmann::json BalanceService::Report() const {
    nlohmann::json purchases = nlohmann::json::array();
    for (const Purchase& purchase : _purchases) {
        nlohmann::json entry = {
            {"time", Rounded(purchase.time)}, {"tag", purchase.tag}, {"kind", purchase.kind}};
        if (purchase.level > 0) {
            entry["level"] = purchase.level;
        }
        purchases.push_back(std::move(entry));
    }
    nlohmann::json cash = nlohmann::json::array();
    for (const auto& [time, count] : _cashSamples) {
        cash.push_back({Rounded(time), count});
    }
    // The curve ends where the run ends, even after a quiet stretch.
    cash.push_back({Rounded(Now()), _lastCash});
    // A copy, padded with 0 for quiet minutes at the end: a run of 130 s lists three minutes.
    std::vector<long long> perMinute = _gainedPerMinute;
    perMinute.resize(static_cast<std::size_t>(std::ceil(Now() / 60.0)), 0);
    return {{"duration", Rounded(Now())},
            {"purchases", std::move(purchases)},
            {"cashPerMinute", perMinute},
            {"cash", std::move(cash)},
            {"earned", _earned},
            {"visitorsServed", _counts[static_cast<int>(Count::VisitorServed)]},
            {"beachCycles", _counts[static_cast<int>(Count::BeachCleaned)]},
            {"longestStretchWithoutPurchase", Rounded(LongestStretchWithoutPurchase())},
            {"remaining", Remaining()},
            {"left", Left()},
            {"everythingBoughtAt", _everythingBoughtAt < 0.0
                                       ? nlohmann::json()
                                       : nlohmann::json(Rounded(_everythingBoughtAt))}};
}

}  // namespace Client
