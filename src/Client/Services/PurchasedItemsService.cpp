/*
 * Keeps each record's payment state in the database's own records. Init overwrites their flags and
 * paid counts from the save and then indexes them by tag; the queries reach them through Require,
 * and Pay and SetUnlock change them and write them through the save service. The index holds
 * pointers into the database's vector, so that vector must not grow, shrink or be reordered after
 * Init. Until Init has run the index is empty and every look-up that needs a tag throws.
 */
#include "Client/Services/PurchasedItemsService.h"

#include "Client/Databases/BuildingsDatabase.h"
#include "Client/Databases/WorkersDatabase.h"
#include "Client/Objects/ItemCount.h"
#include "Gannet/Core/GNDebug.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Client {

namespace {

// The pointer leads into `costs` itself, so it is good only while that vector keeps its elements
// in place.
const Cost* FirstOf(const std::vector<Cost>& costs, const Gannet::GNTag& itemTag) {
    const auto found = std::find_if(costs.begin(), costs.end(), [&itemTag](const Cost& cost) {
        return cost.CostTag() == itemTag;
    });
    return found != costs.end() ? &*found : nullptr;
}

// Adds up in 64 bits, since two counts of 2,000,000,000 would already overflow an int before the
// clamp could act.
int Sum(const std::vector<Cost>& costs) {
    std::int64_t sum = 0;
    for (const Cost& cost : costs) {
        sum += cost.Count();
    }
    return ClampItemCount(sum);
}

// Overwrites whatever the database loaded into the record; the cost entries stay as they are.
void ClearProgress(PurchasedItemData& data) {
    data.SetIsUnlock(false);
    for (std::size_t i = 0; i < data.Paid().size(); ++i) {
        data.SetPaidCount(i, 0);
    }
}

}  // namespace

template <class Database>
void PurchasedItemsService<Database>::Init() {
    _dataMap.clear();
    if (_database == nullptr) {
        return;
    }
    std::vector<PurchasedItemData>& records = _database->PurchasedItemsData();
    // Checked only when there are records, so an empty database works without a save service. The
    // loop below relies on this check when it uses the pointer.
    if (_saveService == nullptr && !records.empty()) {
        throw std::logic_error(std::string(Key()) + "s: no save service is bound");
    }
    for (PurchasedItemData& data : records) {
        const std::string key = StorageKey(data);
        if (_saveService->Has(key)) {
            Restore(data, key);
        } else {
            ClearProgress(data);
        }
    }
    for (PurchasedItemData& data : records) {
        // emplace leaves the first entry in place and reports false for a repeated tag. Two
        // records with one tag would also share one storage key and overwrite each other's
        // progress.
        if (!_dataMap.emplace(data.Tag(), &data).second) {
            throw std::logic_error(std::string(Key()) + "s: " + data.Tag().Name() +
                                   " is listed twice");
        }
    }
}

// Called by Init for keys that exist, so the `saved` passed to Load as its default serves only to
// name the record type. The unlock flag is taken as saved and is not worked out again from the
// paid counts.
template <class Database>
void PurchasedItemsService<Database>::Restore(PurchasedItemData& data,
                                              const std::string& key) const {
    PurchasedItemDataContainer saved;
    try {
        saved = _saveService->Load(key, saved);
    } catch (const Gannet::GNDataError& error) {
        // Only the record in memory is reset; the unreadable text stays in the store until the
        // next Pay or SetUnlock writes over it.
        Gannet::GNDebug::LogWarning("{0}s: {1}; read as locked with nothing paid", Key(),
                                    error.what());
        ClearProgress(data);
        return;
    }
    const std::size_t entries = data.Paid().size();
    // Counts are matched by position. For two cost entries, a saved [120] reads as 120 and 0, and
    // a saved [5,6,7] reads as 5 and 6 with the 7 ignored.
    if (saved.paidCount.size() != entries) {
        Gannet::GNDebug::LogWarning(
            "{0}s: saved {1} has {2} paid counts for {3} cost entries; missing ones read as 0",
            Key(), key, static_cast<int>(saved.paidCount.size()), static_cast<int>(entries));
    }
    // Collected over the whole loop, so that several negative counts give one warning.
    bool negative = false;
    data.SetIsUnlock(saved.isUnlock);
    for (std::size_t i = 0; i < entries; ++i) {
        const int count = i < saved.paidCount.size() ? saved.paidCount[i] : 0;
        negative = negative || count < 0;
        data.SetPaidCount(i, ClampItemCount(count));
    }
    if (negative) {
        Gannet::GNDebug::LogWarning("{0}s: saved {1} has paid counts below 0; read them as 0",
                                    Key(), key);
    }
}

template <class Database>
bool PurchasedItemsService<Database>::IsUnlock(const Gannet::GNTag& tag) const {
    return Require(tag).IsUnlock();
}

// Leaves the paid counts alone and does not raise OnPurchasedItemPay; only Pay does that.
template <class Database>
void PurchasedItemsService<Database>::SetUnlock(const Gannet::GNTag& tag, bool value) {
    PurchasedItemData& data = Require(tag);
    data.SetIsUnlock(value);
    SaveData(data);
}

template <class Database>
const std::vector<Cost>& PurchasedItemsService<Database>::GetCost(const Gannet::GNTag& tag) const {
    return Require(tag).Cost();
}

template <class Database>
const Cost* PurchasedItemsService<Database>::GetCost(const Gannet::GNTag& tag,
                                                     const Gannet::GNTag& itemTag) const {
    return FirstOf(Require(tag).Cost(), itemTag);
}

template <class Database>
const std::vector<Cost>& PurchasedItemsService<Database>::GetPaid(const Gannet::GNTag& tag) const {
    return Require(tag).Paid();
}

template <class Database>
const Cost* PurchasedItemsService<Database>::GetPaid(const Gannet::GNTag& tag,
                                                     const Gannet::GNTag& itemTag) const {
    return FirstOf(Require(tag).Paid(), itemTag);
}

template <class Database>
int PurchasedItemsService<Database>::GetCosts(const Gannet::GNTag& tag) const {
    return Sum(Require(tag).Cost());
}

template <class Database>
int PurchasedItemsService<Database>::GetPaids(const Gannet::GNTag& tag) const {
    return Sum(Require(tag).Paid());
}

template <class Database>
int PurchasedItemsService<Database>::GetCostCount(const Gannet::GNTag& tag,
                                                  const Gannet::GNTag& costTag) const {
    const PurchasedItemData& data = Require(tag);
    const Cost* cost = FirstOf(data.Cost(), costTag);
    const Cost* paid = FirstOf(data.Paid(), costTag);
    // Subtracts in 64 bits, so the difference cannot overflow before it is clamped. A cost of 200
    // with 120 paid leaves 80. Only the first entry in the tag counts on either side.
    const std::int64_t due = std::int64_t{cost ? cost->Count() : 0} - (paid ? paid->Count() : 0);
    return ClampToInt(due);
}

// Compares entry by entry, not by sums: costs of 200 and 10 with 200 and 9 paid are not complete.
// An empty cost list counts as paid.
template <class Database>
bool PurchasedItemsService<Database>::CheckPaid(const Gannet::GNTag& tag) const {
    const PurchasedItemData& data = Require(tag);
    // The record's lists run in step (PurchasedItemData checks it when read).
    for (std::size_t i = 0; i < data.Cost().size(); ++i) {
        if (data.Paid()[i].Count() < data.Cost()[i].Count()) {
            return false;
        }
    }
    return true;
}

template <class Database>
void PurchasedItemsService<Database>::Pay(const Gannet::GNTag& tag, const Gannet::GNTag& itemTag,
                                          int count) {
    PurchasedItemData& data = Require(tag);
    // A reference to the record's own list, not a copy: `entry` then shows the new count once
    // SetPaidCount has stored it.
    const std::vector<Cost>& paid = data.Paid();
    const auto entry = std::find_if(paid.begin(), paid.end(), [&itemTag](const Cost& cost) {
        return cost.CostTag() == itemTag;
    });
    if (entry == paid.end()) {
        throw std::invalid_argument(std::string(Key()) + "s: " + data.Tag().Name() +
                                    " is not paid in " + itemTag.Name());
    }
    // The sum before any limit, in 64 bits. With 120 paid, a count of 30 wants 150 and is stored
    // as it is; a count of -200 wants -80, is stored as 0 and gives the warning below.
    const std::int64_t wanted = std::int64_t{entry->Count()} + count;
    data.SetPaidCount(static_cast<std::size_t>(entry - paid.begin()), ClampItemCount(wanted));
    if (entry->Count() != wanted) {
        Gannet::GNDebug::LogWarning(
            "{0}s: {1} paid in {2} would be {3}, outside 0 to {4}; kept at {5}", Key(),
            data.Tag().Name(), itemTag.Name(), wanted, kMaxItemCount, entry->Count());
    }
    // SetUnlock saves the record itself, so each branch writes it once. The other branch leaves
    // the flag alone, so a negative count does not lock an unlocked record again.
    if (CheckPaid(tag)) {
        SetUnlock(tag, true);
    } else {
        SaveData(data);
    }
    // Raised last, so a listener that asks IsUnlock or GetPaid sees the outcome of this payment.
    _onPurchasedItemPay.Raise(tag);
}

template <class Database>
const PurchasedItemData* PurchasedItemsService<Database>::GetData(const Gannet::GNTag& tag) const {
    const auto found = _dataMap.find(tag);
    return found != _dataMap.end() ? found->second : nullptr;
}

template <class Database>
std::span<const PurchasedItemData> PurchasedItemsService<Database>::Elements() const {
    if (_database == nullptr) {
        return {};
    }
    return std::as_const(*_database).PurchasedItemsData();
}

// Gives a changeable record from a const method, since the map's constness does not reach through
// its pointers.
template <class Database>
PurchasedItemData& PurchasedItemsService<Database>::Require(const Gannet::GNTag& tag) const {
    const auto found = _dataMap.find(tag);
    if (found == _dataMap.end()) {
        throw std::invalid_argument(std::string(Key()) + "s: no " + tag.Name());
    }
    return *found->second;
}

template <class Database>
std::string PurchasedItemsService<Database>::StorageKey(const PurchasedItemData& data) const {
    return std::string(Key()) + "_" + data.Tag().Name();
}

template <class Database>
void PurchasedItemsService<Database>::SaveData(const PurchasedItemData& data) {
    // Fills the shared container anew before each save, so its contents mean nothing between
    // calls.
    _container.Setup(data);
    _saveService->Save(StorageKey(data), _container);
}

// The template's bodies are in this .cpp, so a service over another database needs its own line
// here or it will not link.
template class PurchasedItemsService<BuildingsDatabase>;
template class PurchasedItemsService<WorkersDatabase>;

}  // namespace Client
