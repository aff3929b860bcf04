/*
 * Holds the counts and unlock flags of the database's items and writes each change through to the
 * save. Init fills _items and _itemsMap with pointers to the database's own items and sets their
 * state from the saved text, so it has to run before a tag can be found. Add and Remove share
 * Change, which updates the item, saves it and then raises the event.
 */
#include "Client/Services/ItemService.h"

#include "Client/Objects/ItemCount.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Storage/StoredNumbers.h"
#include "Gannet/Core/GNDebug.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Client {

namespace {

constexpr std::string_view kKeyPrefix = "Item_";

std::string StorageKey(const IItem& item) {
    return std::string(kKeyPrefix) + item.ItemTag().Name();
}

// ParseFlag has to accept these spellings, or saved flags would fall back to the authored ones.
std::string_view FlagText(bool state) {
    return state ? "True" : "False";
}

std::optional<bool> ParseFlag(std::string_view text) {
    // The four-iterator std::equal compares lengths too, so "tru" or an empty text matches neither
    // word and ParseFlag gives nullopt.
    const auto equalsIgnoringCase = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            // tolower is undefined for negative values other than EOF, which a plain char may
            // hold; hence the casts.
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace

void ItemService::Init() {
    // Without clearing, a second Init would find each tag already in the map and report it as
    // listed twice.
    _itemsMap.clear();
    _items.clear();
    if (_itemsDatabase == nullptr) {
        return;
    }
    if (_saveService == nullptr && !_itemsDatabase->Items().empty()) {
        throw std::logic_error("ItemService: no save service is bound");
    }
    for (const ItemReference& reference : _itemsDatabase->Items()) {
        IItem& item = *reference;
        const std::string key = StorageKey(item);
        const bool authoredFlag = item.IsUnlock();
        // The default has the saved format, so an item never saved takes the same path below and
        // parses without a warning.
        const std::string text =
            _saveService->Load<std::string>(key, "0_" + std::string(FlagText(authoredFlag)));

        // The split is at the first underscore: "25_True" gives 25 and true. A bare "25" stays
        // whole as the count and leaves the flag empty, so 25 is kept, the authored flag is used
        // and a warning is logged.
        const std::size_t underscore = text.find('_');
        const std::string_view countPart = std::string_view(text).substr(0, underscore);
        const std::string_view flagPart = underscore == std::string::npos
                                              ? std::string_view()
                                              : std::string_view(text).substr(underscore + 1);
        const std::optional<int> parsed = engine::stored::ParseInt(countPart);
        const std::optional<bool> flag = ParseFlag(flagPart);
        const int count = parsed.value_or(0);
        const bool unlocked = flag.value_or(authoredFlag);
        if (!parsed || !flag) {
            Gannet::GNDebug::LogWarning(
                "ItemService: saved {0} = \"{1}\" is not a count, '_' and a flag; read as {2}_{3}",
                key, engine::Excerpt(text), count, FlagText(unlocked));
        } else if (count < 0) {
            // Play never spends more than is owned, so a debt means a caller went wrong; it is
            // kept as saved.
            Gannet::GNDebug::LogWarning(
                "ItemService: saved {0} = \"{1}\" holds a debt; kept as it is", key,
                engine::Excerpt(text));
        }

        // Entering the tag comes before item.Init, so a duplicate throws before it can set any
        // state.
        if (!_itemsMap.emplace(item.ItemTag(), &item).second) {
            throw std::logic_error("ItemService: the item " + item.ItemTag().Name() +
                                   " is listed twice");
        }
        _items.push_back(&item);
        item.Init(count, unlocked);
    }
}

void ItemService::Add(const Gannet::GNTag& tag, int value) {
    Change(tag, value);
}

void ItemService::Remove(const Gannet::GNTag& tag, int value) {
    // Widened before the negation, because the lowest int has no positive counterpart within an
    // int.
    Change(tag, -std::int64_t{value});
}

int ItemService::Get(const Gannet::GNTag& tag) const {
    return Require(tag).Get();
}

bool ItemService::IsUnlock(const Gannet::GNTag& tag) const {
    return Require(tag).IsUnlock();
}

void ItemService::SetUnlock(const Gannet::GNTag& tag, bool state) {
    IItem& item = Require(tag);
    item.SetUnlock(state);
    SaveItem(item);
}

const Gannet::GNPrefab& ItemService::GetPrefab(const Gannet::GNTag& tag) const {
    return Require(tag).GetPrefab();
}

const std::string& ItemService::GetIcon(const Gannet::GNTag& tag) const {
    return Require(tag).Icon();
}

IItem* ItemService::FindItem(const Gannet::GNTag& tag) const {
    const auto found = _itemsMap.find(tag);
    return found != _itemsMap.end() ? found->second : nullptr;
}

IItem& ItemService::Require(const Gannet::GNTag& tag) const {
    IItem* item = FindItem(tag);
    if (item == nullptr) {
        throw std::invalid_argument("ItemService: no item " + tag.Name());
    }
    return *item;
}

void ItemService::Change(const Gannet::GNTag& tag, std::int64_t change) {
    IItem& item = Require(tag);
    // Summed in 64 bits so that `wanted` is the true result, to be compared with the count the
    // item ends up with. For example, 2147483640 plus 10 wants 2147483650, which no int holds, so
    // the counts differ and the warning follows.
    const std::int64_t wanted = item.Get() + change;
    // The item stops at the edges of an int's range. The one change an int cannot hold
    // (taking away the lowest int) is cut to the largest one it can.
    item.Add(ClampToInt(change));
    if (item.Get() != wanted) {
        Gannet::GNDebug::LogWarning(
            "ItemService: {0} would be {1}, outside the range of a count; kept at {2}", tag.Name(),
            wanted, item.Get());
    }
    // Saving comes before the event, so listeners run after the new count has been handed to the
    // save service. A change that was cut short is saved and raised too.
    SaveItem(item);
    _onItemUpdate.Raise(tag);
}

void ItemService::SaveItem(const IItem& item) {
    // Count and flag share one key, so both are written even when one changed. The layout must
    // match the split in Init.
    _saveService->Save(StorageKey(item), engine::stored::ToText(item.Get()) + "_" +
                                             std::string(FlagText(item.IsUnlock())));
}

}  // namespace Client
