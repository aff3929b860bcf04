#pragma once
// A counted item of the wallet (cash): its tag, icon and pool template, how many the player
// owns and whether it is unlocked. The items database holds its items through this interface
// so that each entry keeps its own class (ItemReference.h).

#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Tags/GNTag.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Client {

class IItem {
public:
    virtual ~IItem() = default;

    virtual const Gannet::GNTag& ItemTag() const = 0;
    /// The sprite's asset key.
    virtual const std::string& Icon() const = 0;
    virtual bool IsUnlock() const = 0;
    /// Replaces the count and the flag (the save's values, at start).
    virtual void Init(int value, bool state) = 0;
    /// Adds `value` (negative to take away) to the count, which stays within 0 ..
    /// kMaxItemCount (ItemCount.h): a change past either end stops there.
    virtual void Add(int value) = 0;
    virtual int Get() const = 0;
    /// The template of the object that shows one unit in the world (a cash bundle).
    virtual const Gannet::GNPrefab& GetPrefab() const = 0;
    virtual void SetUnlock(bool state) = 0;

    /// The item as its database file writes it, "type" (its class) included.
    virtual nlohmann::json ToJson() const = 0;
};

}  // namespace Client
