#pragma once
// The two things sold at pay zones, buildings and workers, behind one face: a tag names a
// building when BuildingsService has it, and a worker otherwise. Every operation but Sells
// throws std::invalid_argument for a tag that is neither.

#include "Client/Services/BuildingsService.h"
#include "Client/Services/WorkersService.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Client {

class ZonePurchases {
public:
    ZonePurchases() = default;
    /// Both services must outlive it.
    ZonePurchases(BuildingsService& buildings, WorkersService& workers)
        : buildings_(&buildings), workers_(&workers) {}

    /// Calls `use` with the service that sells `tag` and returns what it returns.
    template <class Use>
    decltype(auto) With(const Gannet::GNTag& tag, Use&& use) const {
        if (buildings_->HasElement(tag)) {
            return use(*buildings_);
        }
        return use(*workers_);
    }

    /// Whether `tag` is a building or a worker.
    bool Sells(const Gannet::GNTag& tag) const;
    /// The purchase is complete.
    bool IsUnlock(const Gannet::GNTag& tag) const;
    /// Every purchase of `tags` is complete (checked in order, up to the first that is not); an
    /// empty list is.
    bool AllUnlocked(const std::vector<Gannet::GNTag>& tags) const;
    /// The first of `tags` that is neither a building nor a worker, or null.
    const Gannet::GNTag* FirstUnknown(const std::vector<Gannet::GNTag>& tags) const;
    /// What is still to pay over every cost entry.
    int Due(const Gannet::GNTag& tag) const;

private:
    BuildingsService* buildings_ = nullptr;
    WorkersService* workers_ = nullptr;
};

}  // namespace Client
