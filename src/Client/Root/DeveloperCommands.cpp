/*
 * Connects the console and the state report to the running game. Construction resolves the
 * services and builds the world filters first, then registers callbacks that capture this and read
 * the services and the world at the moment they are called. A command checks its arguments before
 * it changes a service, and answers bad input with a ConsoleError, while a missing service is a
 * std::logic_error from the constructor. The destructor withdraws what was registered, so the
 * runtime, the services and the world must all outlive this object.
 */
#include "Client/Root/DeveloperCommands.h"

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Client/Features/ObjectSpawnerModule/Components/ObjectsSpawner.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Client/Root/CommandArguments.h"
#include "Client/Balance/BalanceService.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Client/Services/SoundService.h"
#include "Client/Services/WorkersService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "Gannet/Tags/IGNTagsService.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Client {

namespace {

// Turns the null that Resolve gives for an unbound service into an exception carrying `name`, so
// the constructor can hold its services as references and the commands need no null checks.
template <class T>
T& Require(Gannet::IGNContainer& container, std::string_view name) {
    T* service = container.Resolve<T>();
    if (!service) {
        throw std::logic_error("DeveloperCommands: no " + std::string(name) + " is bound");
    }
    return *service;
}

// The pool service is resolved by its interface and then cast to the concrete class. The cast of a
// null pointer is null too, so the one check below covers both an unbound service and one of
// another class.
Gannet::GNSplitPoolService& RequirePools(Gannet::IGNContainer& container) {
    auto* pools =
        dynamic_cast<Gannet::GNSplitPoolService*>(container.Resolve<Gannet::IGNPoolsService>());
    if (!pools) {
        throw std::logic_error("DeveloperCommands: no GNSplitPoolService is bound");
    }
    return *pools;
}

// Shared by buildings and workers: it needs only an Elements() range of PurchasedItemData. The
// result is keyed by tag name, and starts as an object so that a service without elements reports
// {} and not null. A half-paid purchase reads {"unlocked": false, "cost": [{"item": "Items/Cash",
// "count": 50}], "paid": [20]}.
template <class Service>
nlohmann::json Purchases(const Service& service) {
    nlohmann::json purchases = nlohmann::json::object();
    for (const PurchasedItemData& element : service.Elements()) {
        nlohmann::json cost = nlohmann::json::array();
        for (const Cost& entry : element.Cost()) {
            cost.push_back({{"item", entry.CostTag().Name()}, {"count", entry.Count()}});
        }
        nlohmann::json paid = nlohmann::json::array();
        // Paid amounts are bare counts in the order Paid() gives them, without item names, unlike
        // the cost entries.
        for (const Cost& entry : element.Paid()) {
            paid.push_back(entry.Count());
        }
        purchases[element.Tag().Name()] = {
            {"unlocked", element.IsUnlock()}, {"cost", cost}, {"paid", paid}};
    }
    return purchases;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order of this list, so
// world_ must stay declared ahead of the filters built from it. A required service that is missing
// throws here, before any command or section is registered. poolsDatabase_ is the exception,
// resolved without a check and allowed to be null. freeItems_ takes a pickup only if it is
// spawned, has a game object and carries none of the five excluded marks.
DeveloperCommands::DeveloperCommands(engine::Runtime& runtime, Gannet::IGNContainer& container)
    : runtime_(runtime),
      tags_(Require<Gannet::IGNTagsService>(container, "tags service")),
      items_(Require<ItemService>(container, "ItemService")),
      buildings_(Require<BuildingsService>(container, "BuildingsService")),
      workers_(Require<WorkersService>(container, "WorkersService")),
      parameters_(Require<PlayerParametersService>(container, "PlayerParametersService")),
      sound_(Require<SoundService>(container, "SoundService")),
      balance_(Require<BalanceService>(container, "BalanceService")),
      pools_(RequirePools(container)),
      poolsDatabase_(container.Resolve<Gannet::GNPoolsDatabase>()),
      world_(Require<Gannet::IGNWorldsService>(container, "worlds service").Default()),
      players_(world_.Filter<Player>().Inc<Gannet::TransformRef>().End()),
      moneyLabels_(world_.Filter<MoneyIndication>().Inc<Gannet::GameObjectRef>().End()),
      stacks_(world_.Filter<Stack>().Inc<Gannet::GameObjectRef>().End()),
      freeItems_(world_.Filter<Pickup>()
                     .Inc<Spawned>()
                     .Inc<Gannet::GameObjectRef>()
                     .Exc<PickupAction>()
                     .Exc<InStack>()
                     .Exc<WasPickup>()
                     .Exc<NotPickable>()
                     .Exc<Client::Destroy>()
                     .End()),
      flights_(world_.Filter<StackMove>().End()),
      spawners_(world_.Filter<ObjectsSpawner>().End()) {
    // Each name registered from here on needs its counterpart in the destructor.
    runtime_.console.Register("AddItem", "TAG COUNT",
                              [this](std::span<const std::string> args) { return AddItem(args); });
    runtime_.console.Register(
        "SetParameterLevel", "TAG LEVEL",
        [this](std::span<const std::string> args) { return SetParameterLevel(args); });

    // Sections are given as functions, not values, so the wallet is read afresh on each call.
    runtime_.state.Set("wallet", [this] {
        nlohmann::json wallet = nlohmann::json::object();
        for (const IItem* item : items_.Items()) {
            wallet[item->ItemTag().Name()] = {{"count", item->Get()},
                                              {"unlocked", item->IsUnlock()}};
        }
        return wallet;
    });
    runtime_.state.Set("moneyLabels", [this] { return MoneyLabels(); });
    runtime_.state.Set("balance", [this] { return balance_.Report(); });
    runtime_.state.Set("buildings", [this] { return Purchases(buildings_); });
    runtime_.state.Set("workers", [this] { return Purchases(workers_); });
    runtime_.state.Set("parameters", [this] {
        nlohmann::json parameters = nlohmann::json::object();
        for (const PlayerParameterData& parameter : parameters_.Parameters()) {
            const Gannet::GNTag& tag = parameter.ParameterTag();
            // The level comes from the parameter's own data, but the value is asked of the service
            // by tag, the same call SetParameterLevel uses for its reply.
            parameters[tag.Name()] = {{"level", parameter.CurrentUpgradeLevel()},
                                      {"value", parameters_.GetCurrentUpgradeValue(tag)}};
        }
        return parameters;
    });
    // Where the player stands and which way it faces (degrees about the vertical, 0 along +z).
    runtime_.state.Set("player", [this] {
        engine::ecs::Pool<Gannet::TransformRef>& transforms =
            world_.GetPool<Gannet::TransformRef>();
        // The first player whose transform is still there is reported; one with a null instance is
        // passed over.
        for (const int player : players_) {
            const engine::Transform* transform = transforms.Get(player).instance;
            if (transform) {
                const glm::vec3 position = transform->position();
                return nlohmann::json{{"position", {position.x, position.y, position.z}},
                                      {"facing", transform->eulerAngles().y}};
            }
        }
        // A default json is null, which tells "no player" apart from a player standing at the
        // origin.
        return nlohmann::json();
    });
    RegisterCarrying();
    RegisterGenerators();
    RegisterEconomy();
    RegisterCounters();
    RegisterSound();
    RegisterScreens(container);
    RegisterBeach();
    RegisterVisitors();
    RegisterStaff();
    RegisterNotifications();
    RegisterGuidance(container);
}

// The callbacks hold this, so they must be withdrawn before the members they use are gone. The
// body runs ahead of member destruction, which gives that order.
DeveloperCommands::~DeveloperCommands() {
    runtime_.console.Unregister("AddItem");
    runtime_.console.Unregister("SetParameterLevel");
    UnregisterCarrying();
    UnregisterGenerators();
    UnregisterEconomy();
    UnregisterCounters();
    UnregisterSound();
    UnregisterScreens();
    UnregisterBeach();
    UnregisterVisitors();
    UnregisterStaff();
    UnregisterNotifications();
    UnregisterGuidance();
    // These names must match the Set calls in the constructor letter for letter. A section added
    // there and left out here would keep a callback into a destroyed object.
    for (const char* section :
         {"wallet", "moneyLabels", "balance", "buildings", "workers", "parameters", "player"}) {
        runtime_.state.Remove(section);
    }
}

const Gannet::GNTag& DeveloperCommands::TagNamed(const std::string& name) const {
    const Gannet::GNTag* tag = tags_.GetGNTagByName(name);
    // An unknown name is a slip in what was typed, so it is raised as a ConsoleError and not as
    // the logic_error used for missing services.
    if (!tag) {
        throw engine::ConsoleError("no tag is named '" + engine::Excerpt(name) + "'");
    }
    return *tag;
}

// Whether a label is shown is read from the presence of the MoneyIndicationEnabled component on
// its entity, not from a stored flag. The filter already ensures the other two components, so only
// this one needs Has.
nlohmann::json DeveloperCommands::MoneyLabels() const {
    auto& indications = world_.GetPool<MoneyIndication>();
    auto& shown = world_.GetPool<MoneyIndicationEnabled>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    nlohmann::json labels = nlohmann::json::array();
    for (const int entity : moneyLabels_) {
        // A label whose game object is gone stays in the list, with an empty owner name.
        const engine::GameObject* owner = objects.Get(entity).instance;
        labels.push_back({{"owner", owner ? owner->name() : std::string()},
                          {"shown", shown.Has(entity)},
                          {"text", indications.Get(entity).indicationText->text}});
    }
    return labels;
}

// Every check comes before Add, so a refused command leaves the wallet as it was. With 10 in the
// wallet, "AddItem Items/Cash 25" answers "Items/Cash is now 35".
std::string DeveloperCommands::AddItem(std::span<const std::string> args) const {
    ExpectArguments(args, 2);
    const Gannet::GNTag& tag = TagNamed(args[0]);
    const int count = WholeNumber(args[1], "COUNT");
    // TagNamed accepts any known tag, such as a building's, so membership of the wallet is a
    // separate test.
    if (!items_.HasItem(tag)) {
        throw engine::ConsoleError("'" + args[0] + "' is not an item of the wallet");
    }
    items_.Add(tag, count);
    // The count is read back from the service, so the reply shows what the wallet really holds and
    // not a sum worked out here.
    return args[0] + " is now " + std::to_string(items_.Get(tag));
}

// Follows the same order as AddItem: argument count, tag, number, then whether the tag belongs to
// the service.
std::string DeveloperCommands::SetParameterLevel(std::span<const std::string> args) const {
    ExpectArguments(args, 2);
    const Gannet::GNTag& tag = TagNamed(args[0]);
    const int level = WholeNumber(args[1], "LEVEL");
    if (!parameters_.HasElement(tag)) {
        throw engine::ConsoleError("'" + args[0] + "' is not a player parameter");
    }
    // The range of levels is left to the service. Its out_of_range becomes a ConsoleError with the
    // same message, and other exceptions pass through unchanged.
    try {
        parameters_.SetCurrentUpgradeLevel(tag, level);
    } catch (const std::out_of_range& error) {
        throw engine::ConsoleError(error.what());
    }
    // Shortest form: "value 2.5", not "value 2.500000".
    return fmt::format("{} is at level {}, value {:g}", args[0], level,
                       parameters_.GetCurrentUpgradeValue(tag));
}

}  // namespace Client
