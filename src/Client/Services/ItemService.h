#pragma once
// The player's wallet: how many of each counted item (cash) the player owns, and whether each
// is unlocked. Init loads every item of the items database from the save; every change writes
// that item's key through at once ("Item_Items/Cash" = "25_True"). Counts stay within 0 ..
// kMaxItemCount (ItemCount.h): a change past either end stops there with one warning, so a
// wrapped count is never saved. Callers still check that enough is owned before they take.
//
// Every operation but HasItem and FindItem needs a tag of the database; others throw
// std::invalid_argument. Main thread only.

#include "Client/Databases/ItemsDatabase.h"
#include "Client/Objects/IItem.h"
#include "Client/Services/SaveService.h"
#include "Gannet/Core/GNDebugNotification.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/IGNService.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Tags/GNTag.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Client {

class ItemService : public virtual Gannet::IGNService {
    GN_TYPE(ItemService, Gannet::IGNService)
public:
    using ItemNotification = Gannet::GNDebugNotification<const Gannet::GNTag&>;

    static void DescribeInjection(Gannet::GNInjection<ItemService>& injection) {
        injection.Field(&ItemService::_itemsDatabase)
            .Field(&ItemService::_saveService)
            .Method(&ItemService::Init);
    }

    /// Reads each item's saved count and flag into the item, in database order; an item never
    /// saved gets 0 and its authored flag. A saved text that is not a count, "_" and a flag
    /// reads its unreadable parts as 0 and the authored flag, and a count below 0 reads as 0;
    /// each with one warning naming the key. Without an items database the wallet is empty.
    /// Throws std::logic_error for a tag listed twice, or for items without a save service.
    void Init();

    /// Adds `value` to the count (negative to take away), saves the item, then raises
    /// OnItemUpdate.
    void Add(const Gannet::GNTag& tag, int value);
    /// Takes `value` from the count (it stops at 0), saves the item, then raises OnItemUpdate.
    void Remove(const Gannet::GNTag& tag, int value);
    int Get(const Gannet::GNTag& tag) const;
    bool IsUnlock(const Gannet::GNTag& tag) const;
    /// Sets the flag and saves the item; raises nothing.
    void SetUnlock(const Gannet::GNTag& tag, bool state);
    const Gannet::GNPrefab& GetPrefab(const Gannet::GNTag& tag) const;
    /// The sprite's asset key.
    const std::string& GetIcon(const Gannet::GNTag& tag) const;

    bool HasItem(const Gannet::GNTag& tag) const { return FindItem(tag) != nullptr; }
    /// The item, or null for a tag the database does not have.
    IItem* FindItem(const Gannet::GNTag& tag) const;
    /// Every item, in database order.
    const std::vector<IItem*>& Items() const { return _items; }

    /// Raised with the item's tag after every Add and Remove.
    ItemNotification& OnItemUpdate() { return _onItemUpdate; }

private:
    IItem& Require(const Gannet::GNTag& tag) const;
    // Add and Remove: `change` is any int, or the negation of one.
    void Change(const Gannet::GNTag& tag, std::int64_t change);
    void SaveItem(const IItem& item);

    ItemsDatabase* _itemsDatabase = nullptr;
    SaveService* _saveService = nullptr;
    ItemNotification _onItemUpdate;
    std::unordered_map<Gannet::GNTag, IItem*> _itemsMap;
    std::vector<IItem*> _items;
};

}  // namespace Client
