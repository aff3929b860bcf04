// The carrying's part of the developer commands: the Spawn and SpawnInto commands and the
// "stacks", "items", "pools" and "spawners" sections of the state report.

#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Client/Features/ObjectSpawnerModule/Components/ObjectsSpawner.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Root/CommandArguments.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponent.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Pools/GNPoolsDatabase.h"
#include "Gannet/Pools/GNSplitPoolService.h"
#include "Gannet/Tags/TagRef.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Client {

namespace {

// Brings pooled objects into the level on command, and reports stacks, loose items, idle pool
// objects and open spawn orders. Both commands find a template by its full name and check their
// arguments before they change the world. Spawn then places its objects at once, while SpawnInto
// only leaves an ObjectsSpawner on a new entity, aimed at an owner whose stack was checked to take
// the item. The reports change nothing; they walk entity filters or the pool database and turn
// what they find into JSON.
constexpr int kMostSpawned = 200;
// Far enough for any beach, near enough that the physics stays precise.
constexpr float kFarthestSpawn = 10000.0f;
// Longer than any payment's pace.
constexpr float kLongestSpawnDelay = 60.0f;
// Spawned objects spread on a sunflower spiral: each a golden angle round from the last, the
// spiral's area growing by one object's room per object.
constexpr float kSpawnSpacing = 0.45f;
// About 2.4 radians, or 137.5 degrees. It is const and not constexpr because C++20 does not make
// std::sqrt usable in constant expressions.
const float kGoldenAngle = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));

/// The pool template of that full name ("Items/Cash"); a ConsoleError for none.
const Gannet::GNPrefabContainer& RequireTemplate(const Gannet::GNPoolsDatabase* database,
                                                 const std::string& name) {
    // A null database ends in the same error as an unknown name. The returned reference points
    // into the database, so it is good only as long as the database is.
    if (database) {
        for (const Gannet::GNPrefabsGroupContainer& group : database->PrefabsGroupContainers()) {
            for (const Gannet::GNPrefabContainer& container : group.PrefabContainers()) {
                // The whole name has to match exactly, group and slash included: group "Items"
                // with container "Cash" answers to "Items/Cash" but not to "Cash".
                if (group.Name() + "/" + container.Name() == name) {
                    return container;
                }
            }
        }
    }
    throw engine::ConsoleError("no pool template is named '" + engine::Excerpt(name) + "'");
}

// Shared by Spawn and SpawnInto, so both have the same limits. Both ends are allowed: 1 and 200
// pass, while 0 and 201 raise a ConsoleError.
int SpawnCount(const std::string& text) {
    const int count = WholeNumber(text, "COUNT");
    if (count < 1 || count > kMostSpawned) {
        throw engine::ConsoleError("COUNT must be between 1 and " + std::to_string(kMostSpawned) +
                                   ", got " + std::to_string(count));
    }
    return count;
}

/// The point (X, 0, Z) of the ground.
glm::vec3 GroundPoint(const std::string& x, const std::string& z) {
    // Braces evaluate from left to right, so if both numbers are bad, the error is about X.
    const glm::vec3 point{Number(x, "X"), 0.0f, Number(z, "Z")};
    // Each axis is limited by itself, which makes the allowed area a square; exactly 10000 or
    // -10000 still passes.
    if (std::abs(point.x) > kFarthestSpawn || std::abs(point.z) > kFarthestSpawn) {
        throw engine::ConsoleError("X and Z must lie within " +
                                   std::to_string(static_cast<int>(kFarthestSpawn)) +
                                   " of the origin");
    }
    return point;
}

}  // namespace

// The lambdas hold this object, so the entries must be taken back by UnregisterCarrying before it
// goes away.
void DeveloperCommands::RegisterCarrying() {
    runtime_.console.Register("Spawn", "TEMPLATE COUNT X Z",
                              [this](std::span<const std::string> args) { return Spawn(args); });
    runtime_.state.Set("stacks", [this] { return Stacks(); });
    runtime_.state.Set("items", [this] { return FreeItems(); });
    runtime_.state.Set("pools", [this] { return IdleInPools(); });
    runtime_.console.Register(
        "SpawnInto", "TEMPLATE COUNT DELAY X Z TARGET",
        [this](std::span<const std::string> args) { return SpawnInto(args); });
    runtime_.state.Set("spawners", [this] { return Spawners(); });
}

// Whatever RegisterCarrying adds has to be listed here under the same name.
void DeveloperCommands::UnregisterCarrying() {
    runtime_.console.Unregister("Spawn");
    runtime_.console.Unregister("SpawnInto");
    for (const char* section : {"stacks", "items", "pools", "spawners"}) {
        runtime_.state.Remove(section);
    }
}

std::string DeveloperCommands::Spawn(std::span<const std::string> args) const {
    ExpectArguments(args, 4);
    const Gannet::GNPrefab prefab(RequireTemplate(poolsDatabase_, args[0]).Id(), args[0]);
    const int count = SpawnCount(args[1]);
    const glm::vec3 centre = GroundPoint(args[2], args[3]);
    for (int i = 0; i < count; ++i) {
        const float angle = kGoldenAngle * static_cast<float>(i);
        // The half keeps the first object off the exact centre and sets the pace of the spiral.
        // Object 0 lies 0.45 * sqrt(0.5) = 0.32 out, object 1 at 0.55, and object 199, the last
        // one possible, at about 6.36.
        const float radius = kSpawnSpacing * std::sqrt(static_cast<float>(i) + 0.5f);
        const glm::vec3 at = centre + radius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        // A negative result means that no object was made. The command stops there with an error,
        // and the objects placed in earlier rounds stay in the level.
        if (SpawnContent(pools_, world_, prefab, at) < 0) {
            throw engine::ConsoleError("the pools cannot give '" + engine::Excerpt(args[0]) + "'");
        }
    }
    return "spawned " + std::to_string(count) + " " + engine::Excerpt(args[0]) + " around (" +
           engine::Excerpt(args[2]) + ", 0, " + engine::Excerpt(args[3]) + ")";
}

// Fills the order in a local value and adds it to the world as the last step, so an argument
// refused on the way leaves no half-made order behind.
std::string DeveloperCommands::SpawnInto(std::span<const std::string> args) const {
    ExpectArguments(args, 6);
    const Gannet::GNPrefabContainer& item = RequireTemplate(poolsDatabase_, args[0]);
    ObjectsSpawner order;
    order.objectPrefab = Gannet::GNPrefab(item.Id(), args[0]);
    order.count = SpawnCount(args[1]);
    order.delayBetweenSpawn = Number(args[2], "DELAY");
    // Both ends are allowed, so a delay of 0 passes. The error quotes the text as typed, not the
    // parsed number.
    if (order.delayBetweenSpawn < 0.0f || order.delayBetweenSpawn > kLongestSpawnDelay) {
        throw engine::ConsoleError("DELAY must be between 0 and " +
                                   std::to_string(static_cast<int>(kLongestSpawnDelay)) +
                                   " seconds, got '" + engine::Excerpt(args[2]) + "'");
    }
    order.targetPosition = GroundPoint(args[3], args[4]);
    order.pickupTargetEntity = StackTaking(args[5], item, args[0]);
    // Taken before the order is moved into the pool, since the message below still needs it.
    const int count = order.count;
    world_.GetPool<ObjectsSpawner>().Add(world_.NewEntity()) = std::move(order);
    return "spawning " + std::to_string(count) + " " + engine::Excerpt(args[0]) + " into " +
           engine::Excerpt(args[5]) + ", one every " + engine::Excerpt(args[2]) + " s from (" +
           engine::Excerpt(args[3]) + ", 0, " + engine::Excerpt(args[4]) + ")";
}

// Finds the owner by its scene name and makes sure that one of its stacks takes the item. A
// missing object, an item that cannot be picked up and an owner without a fitting stack each get
// their own message. The result is packed because the order outlives this call, and the owner may
// be gone by the time it is used.
engine::ecs::PackedEntity DeveloperCommands::StackTaking(const std::string& ownerName,
                                                         const Gannet::GNPrefabContainer& item,
                                                         const std::string& itemName) const {
    const engine::GameObject* object = runtime_.graph.Find(ownerName);
    if (!object) {
        throw engine::ConsoleError("no active object is named '" + engine::Excerpt(ownerName) +
                                   "'");
    }
    // Read from the template as authored: an order that no stack accepts would raise an error
    // in every frame until the game ends.
    const engine::GameObject& authored =
        runtime_.templates.Get(item.PrefabData().PrefabAssetReference());
    if (!authored.GetComponent<Gannet::GNComponent<Pickup>>()) {
        throw engine::ConsoleError("'" + engine::Excerpt(itemName) + "' is not a pickable item");
    }
    const auto* tags = authored.GetComponent<Gannet::GNComponent<Gannet::TagRef>>();
    int owner = 0;
    // An object without an entity is not refused here but shares the error below with an owner
    // whose stacks do not fit.
    bool takes = Gannet::GNEntityMappingService::GetEntity(*object, &world_, owner);
    if (takes) {
        try {
            // StackFor reports a missing stack by throwing std::logic_error, which is turned into
            // a plain no so that the console gets a readable message. A template without a TagRef
            // passes null for its tags.
            StackRules(world_, "DeveloperCommands")
                .StackFor(owner, tags ? &tags->Value().tags : nullptr);
        } catch (const std::logic_error&) {
            takes = false;
        }
    }
    if (!takes) {
        throw engine::ConsoleError("'" + engine::Excerpt(ownerName) + "' has no stack for '" +
                                   engine::Excerpt(itemName) + "'");
    }
    return world_.PackEntity(owner);
}

// One entry for each order, with the count it holds at the time of the report.
nlohmann::json DeveloperCommands::Spawners() const {
    auto& orders = world_.GetPool<ObjectsSpawner>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    nlohmann::json report = nlohmann::json::array();
    for (const int entity : spawners_) {
        const ObjectsSpawner& order = orders.Get(entity);
        // A dead target, or one without a scene object, has no name to give.
        nlohmann::json target = nullptr;
        int owner = 0;
        // The order of the tests matters: owner has a meaning only after Unpack succeeds, and Get
        // may be called only after Has.
        if (order.pickupTargetEntity.Unpack(&world_, owner) && objects.Has(owner) &&
            objects.Get(owner).instance) {
            target = objects.Get(owner).instance->name();
        }
        report.push_back({{"template", order.objectPrefab.Name()},
                          {"count", order.count},
                          {"target", std::move(target)}});
    }
    return report;
}

// One entry for each stack owner that is active in the scene. Columns and their entries keep the
// order they have in StacksContent, so the report shows the real layout.
nlohmann::json DeveloperCommands::Stacks() const {
    auto& stacks = world_.GetPool<Stack>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    auto& tags = world_.GetPool<Gannet::TagRef>();
    auto& moves = world_.GetPool<StackMove>();
    nlohmann::json report = nlohmann::json::array();
    for (const int owner : stacks_) {
        // Stacks of objects waiting in their pools are no part of the game.
        const engine::GameObject* object = objects.Get(owner).instance;
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        const Stack& stack = stacks.Get(owner);
        nlohmann::json columns = nlohmann::json::array();
        for (const std::vector<StackContent>& column : stack.StacksContent) {
            nlohmann::json items = nlohmann::json::array();
            for (const StackContent& entry : column) {
                int item = 0;
                // A dead handle becomes null and keeps its place in the column. A living item
                // shows its first tag, or else its object's name, or an empty string if it has
                // neither; null and "" thus mean different things.
                if (!entry.StackObject.Unpack(&world_, item)) {
                    items.push_back(nullptr);
                } else if (tags.Has(item) && !tags.Get(item).tags.empty()) {
                    items.push_back(tags.Get(item).tags.front().Name());
                } else {
                    items.push_back(objects.Has(item) && objects.Get(item).instance
                                        ? objects.Get(item).instance->name()
                                        : std::string());
                }
            }
            columns.push_back(std::move(items));
        }
        int inFlight = 0;
        // A flight belongs to this stack if its target is one of the stack's anchors. Testing for
        // more than 0 counts a flight once even if an anchor is listed twice. All flights are gone
        // through again for each stack, so the cost grows with both numbers.
        for (const int item : flights_) {
            const auto& anchors = stack.stackTargetTransforms;
            inFlight += std::ranges::count(anchors, moves.Get(item).TargetTransform) > 0 ? 1 : 0;
        }
        report.push_back({{"owner", object->name()},
                          {"capacity", StackCapacity(stack, parameters_)},
                          {"columns", std::move(columns)},
                          {"inFlight", inFlight}});
    }
    return report;
}

// Counts loose items by template name. Items whose object is null are left out.
nlohmann::json DeveloperCommands::FreeItems() const {
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    nlohmann::json counts = nlohmann::json::object();
    for (const int item : freeItems_) {
        if (const engine::GameObject* object = objects.Get(item).instance) {
            // Indexing with a new key creates a null entry, which the next line turns into 1.
            // Later items of that name add one each, so three of them end as 3.
            nlohmann::json& count = counts[TemplateOf(*object)];
            count = count.is_null() ? 1 : count.get<int>() + 1;
        }
    }
    return counts;
}

// Lists each template in the database, also those with nothing idle. The keys are built as in
// RequireTemplate, so a name from this report can be given to Spawn as it stands. Without a
// database the result is an empty object.
nlohmann::json DeveloperCommands::IdleInPools() const {
    nlohmann::json idle = nlohmann::json::object();
    if (!poolsDatabase_) {
        return idle;
    }
    for (const Gannet::GNPrefabsGroupContainer& group : poolsDatabase_->PrefabsGroupContainers()) {
        for (const Gannet::GNPrefabContainer& container : group.PrefabContainers()) {
            const std::string name = group.Name() + "/" + container.Name();
            idle[name] = pools_.IdleCount(Gannet::GNPrefab(container.Id(), name));
        }
    }
    return idle;
}

// An object that the pools do not know goes by its scene name, and FreeItems groups it under that
// name.
std::string DeveloperCommands::TemplateOf(const engine::GameObject& object) const {
    const Gannet::GNPrefab* prefab = pools_.PrefabOf(object);
    return prefab ? prefab->Name() : object.name();
}

}  // namespace Client
