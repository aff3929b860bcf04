// The economy's part of the developer commands: Unlock and Pay, and the "payZones" and
// "standing" sections of the state report.

#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/PayZoneModule/ZonePurchases.h"
#include "Client/Root/CommandArguments.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <nlohmann/json.hpp>

namespace Client {

// Buys or part-pays buildings and workers on command, and reports the pay zones and the buildings
// that stand. Both commands get their tag through PurchaseNamed, which refuses what is not sold;
// ZonePurchases::With then hands a generic lambda the service for that tag, so one body serves
// both kinds. The filters built at registration are read unchecked by the reports, so they must be
// set first. The lambdas hold this object, and the entries have to be removed before it goes away.
void DeveloperCommands::RegisterEconomy() {
    payZones_ = &world_.Filter<PayZone>().Inc<Gannet::GameObjectRef>().End();
    buildingObjects_ = &world_.Filter<Building>().Inc<Gannet::GameObjectRef>().End();
    runtime_.console.Register("Unlock", "TAG",
                              [this](std::span<const std::string> args) { return Unlock(args); });
    runtime_.console.Register("Pay", "TAG COUNT",
                              [this](std::span<const std::string> args) { return Pay(args); });
    runtime_.state.Set("payZones", [this] { return PayZones(); });
    runtime_.state.Set("standing", [this] { return Standing(); });
}

void DeveloperCommands::UnregisterEconomy() {
    runtime_.console.Unregister("Unlock");
    runtime_.console.Unregister("Pay");
    runtime_.state.Remove("payZones");
    runtime_.state.Remove("standing");
}

// A tag can exist without being for sale, so finding it is not enough. Callers may rely on the
// result being a building or a worker.
const Gannet::GNTag& DeveloperCommands::PurchaseNamed(const std::string& name) const {
    const Gannet::GNTag& tag = TagNamed(name);
    if (!ZonePurchases(buildings_, workers_).Sells(tag)) {
        throw engine::ConsoleError("'" + engine::Excerpt(name) +
                                   "' is neither a building nor a worker");
    }
    return tag;
}

std::string DeveloperCommands::Unlock(std::span<const std::string> args) const {
    ExpectArguments(args, 1);
    const Gannet::GNTag& tag = PurchaseNamed(args[0]);
    const ZonePurchases purchases(buildings_, workers_);
    // Only the kind of purchase picks the wording: PurchaseNamed has ruled out everything else, so
    // what is not a building is a worker.
    const std::string done = args[0] + (buildings_.HasElement(tag) ? " is bought" : " is hired");
    if (purchases.IsUnlock(tag)) {
        return done + " already";
    }
    // Paid in full through the service, so the level shows the purchase as a payment would.
    purchases.With(tag, [&tag](auto& service) {
        for (const Cost& cost : service.GetCost(tag)) {
            const int due = service.GetCostCount(tag, cost.CostTag());
            // The lock is asked about again for each cost, so no more is paid once the service
            // reports the purchase as unlocked.
            if (due > 0 && !service.IsUnlock(tag)) {
                service.Pay(tag, cost.CostTag(), due);
            }
        }
        // Covers a purchase that payments did not unlock, such as one with no costs or with
        // nothing due.
        if (!service.IsUnlock(tag)) {
            service.SetUnlock(tag, true);
        }
    });
    return done;
}

// Pays towards the first cost that still has something due and returns from inside the loop, so
// one command never spreads over two costs.
std::string DeveloperCommands::Pay(std::span<const std::string> args) const {
    ExpectArguments(args, 2);
    const Gannet::GNTag& tag = PurchaseNamed(args[0]);
    const int count = WholeNumber(args[1], "COUNT");
    const ZonePurchases purchases(buildings_, workers_);
    return purchases.With(tag, [&](auto& service) {
        for (const Cost& cost : service.GetCost(tag)) {
            const int due = service.GetCostCount(tag, cost.CostTag());
            if (due <= 0) {
                continue;
            }
            // The upper limit is what this one cost still needs: with 100 due, 100 passes and 101
            // is refused. As the test sits behind the search for an open cost, a purchase with
            // nothing due gets the error below, whatever COUNT was.
            if (count < 1 || count > due) {
                throw engine::ConsoleError("COUNT must be between 1 and " + std::to_string(due) +
                                           ", what is still due in " + cost.CostTag().Name());
            }
            service.Pay(tag, cost.CostTag(), count);
            // Due is asked after the payment, so the message gives what is left.
            return args[0] + ": paid " + std::to_string(count) + " " + cost.CostTag().Name() +
                   ", " + std::to_string(purchases.Due(tag)) + " still due";
        }
        throw engine::ConsoleError("'" + args[0] + "' has nothing left to pay");
    });
}

// Zones whose object is inactive are listed too, with "active" false; only those without an object
// are left out.
nlohmann::json DeveloperCommands::PayZones() const {
    const ZonePurchases purchases(buildings_, workers_);
    auto& zones = world_.GetPool<PayZone>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    nlohmann::json report = nlohmann::json::array();
    for (const int zone : *payZones_) {
        const engine::GameObject* object = objects.Get(zone).instance;
        if (!object) {
            continue;
        }
        const PayZone& settings = zones.Get(zone);
        // Zones that name what is not sold are switched off at their first frame.
        const bool known =
            purchases.Sells(settings.gnTag) && !purchases.FirstUnknown(settings.lockedByPayZones);
        const glm::vec3 position = object->transform().position();
        // AllUnlocked and Due are asked only if all the zone's tags are known. Any other zone
        // shows as not locked with 0 due, so those two values alone do not mean that it is paid.
        report.push_back({{"name", object->name()},
                          {"tag", settings.gnTag.Name()},
                          {"position", {position.x, position.y, position.z}},
                          {"active", object->activeInHierarchy()},
                          {"locked", known && !purchases.AllUnlocked(settings.lockedByPayZones)},
                          {"due", known ? purchases.Due(settings.gnTag) : 0}});
    }
    return report;
}

// Unlike PayZones, this leaves out objects that are inactive in the scene, so a building appears
// only while it is really standing.
nlohmann::json DeveloperCommands::Standing() const {
    auto& buildings = world_.GetPool<Building>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    nlohmann::json report = nlohmann::json::array();
    for (const int building : *buildingObjects_) {
        const engine::GameObject* object = objects.Get(building).instance;
        if (object && object->activeInHierarchy()) {
            report.push_back(
                {{"name", object->name()}, {"tag", buildings.Get(building).gnTag.Name()}});
        }
    }
    return report;
}

}  // namespace Client
