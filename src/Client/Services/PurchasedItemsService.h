#pragma once
// Payments and unlocks of the things bought at pay zones: the base of BuildingsService and
// WorkersService, over their databases. Init loads each record's unlock flag and paid counts
// from the save (a record never saved starts locked with nothing paid, whatever the file
// says); every change writes the record's key through at once, as
// Key() + "_" + tag name = {"isUnlock":false,"paidCount":[120]}. A payment that completes every
// cost entry unlocks the record.
//
// Every operation but HasElement, GetData and Elements needs a tag of the database; others throw
// std::invalid_argument. Main thread only.

#include "Client/Databases/PurchasedItemsDatabase.h"
#include "Client/Objects/Cost.h"
#include "Client/Objects/PurchasedItemData.h"
#include "Client/Objects/PurchasedItemDataContainer.h"
#include "Client/Services/SaveService.h"
#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Tags/GNTag.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Client {

template <class Database>
class PurchasedItemsService : public virtual Gannet::IGNService {
    static_assert(std::is_base_of_v<PurchasedItemsDatabase, Database>);
    GN_TYPE(PurchasedItemsService, Gannet::IGNService)
public:
    using PayNotification = Gannet::GNDebugNotification<const Gannet::GNTag&>;

    static void DescribeInjection(Gannet::GNInjection<PurchasedItemsService>& injection) {
        injection.Field(&PurchasedItemsService::_database)
            .Field(&PurchasedItemsService::_saveService)
            .Method(&PurchasedItemsService::Init);
    }

    /// The first part of the storage keys: "Building" or "Worker".
    virtual std::string_view Key() const = 0;

    /// Reads every record's saved flag and paid counts into it, in database order. A saved
    /// value that is not such a record reads as locked with nothing paid, a saved paid list of
    /// another length than the record's reads its missing counts as 0, and paid counts below 0
    /// read as 0; each with one warning naming the key. Without a database the service is empty.
    /// Throws std::logic_error for a tag listed twice, or for records without a save service.
    void Init();

    bool IsUnlock(const Gannet::GNTag& tag) const;
    /// Sets the flag and saves the record with its paid counts.
    void SetUnlock(const Gannet::GNTag& tag, bool value);
    const std::vector<Cost>& GetCost(const Gannet::GNTag& tag) const;
    /// The first cost entry in `itemTag`, or null.
    const Cost* GetCost(const Gannet::GNTag& tag, const Gannet::GNTag& itemTag) const;
    const std::vector<Cost>& GetPaid(const Gannet::GNTag& tag) const;
    /// The first paid entry in `itemTag`, or null.
    const Cost* GetPaid(const Gannet::GNTag& tag, const Gannet::GNTag& itemTag) const;
    /// The sum of all cost counts, at most kMaxItemCount (ItemCount.h).
    int GetCosts(const Gannet::GNTag& tag) const;
    /// The sum of all paid counts, at most kMaxItemCount.
    int GetPaids(const Gannet::GNTag& tag) const;
    /// What is still to pay in `costTag`: its cost count less its paid count (0 for either
    /// that the record does not list).
    int GetCostCount(const Gannet::GNTag& tag, const Gannet::GNTag& costTag) const;
    /// Every paid entry is at least its cost entry (by position).
    bool CheckPaid(const Gannet::GNTag& tag) const;
    /// Adds `count` to the first paid entry in `itemTag`, which stays within 0 ..
    /// kMaxItemCount (a payment past either end stops there, with one warning), unlocks the
    /// record when that completes the price, saves it either way, then raises
    /// OnPurchasedItemPay.
    /// Throws std::invalid_argument when the record has no paid entry in `itemTag`.
    void Pay(const Gannet::GNTag& tag, const Gannet::GNTag& itemTag, int count);

    bool HasElement(const Gannet::GNTag& tag) const { return GetData(tag) != nullptr; }
    /// The record, or null for a tag the database does not have.
    const PurchasedItemData* GetData(const Gannet::GNTag& tag) const;
    /// Every record, in database order.
    std::span<const PurchasedItemData> Elements() const;

    /// Raised with the record's tag after every Pay, once the record is saved (and unlocked).
    PayNotification& OnPurchasedItemPay() { return _onPurchasedItemPay; }

protected:
    PurchasedItemsService() = default;

private:
    PurchasedItemData& Require(const Gannet::GNTag& tag) const;
    std::string StorageKey(const PurchasedItemData& data) const;
    void Restore(PurchasedItemData& data, const std::string& key) const;
    void SaveData(const PurchasedItemData& data);

    Database* _database = nullptr;
    SaveService* _saveService = nullptr;
    PayNotification _onPurchasedItemPay;
    std::unordered_map<Gannet::GNTag, PurchasedItemData*> _dataMap;
    // Reused for every saved value.
    PurchasedItemDataContainer _container;
};

}  // namespace Client
