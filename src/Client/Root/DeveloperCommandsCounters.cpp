// The counters' part of the state report: the "counters" section.

#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueProductsCount.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Root/DeveloperCommands.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <nlohmann/json.hpp>

namespace Client {

namespace {

// The report reads what it can: a counter's broken link shows as null, never as an error.
int EntityOf(const engine::GameObject* object, const engine::ecs::World& world) {
    // The null test comes first because GetEntity takes a reference. A missing object and one
    // without an entity both give -1, so callers must check the sign before they use the result; 0
    // counts as a valid id.
    int entity = 0;
    return object && Gannet::GNEntityMappingService::GetEntity(*object, &world, entity) ? entity
                                                                                        : -1;
}

// A missing link, an object without an entity and an entity without a Stack all give null, which
// keeps them apart from a real count.
nlohmann::json ItemsHeld(const engine::GameObject* owner, engine::ecs::World& world) {
    const int entity = EntityOf(owner, world);
    auto& stacks = world.GetPool<Stack>();
    if (entity < 0 || !stacks.Has(entity)) {
        return nullptr;
    }
    return Extensions::CountValue(stacks.Get(entity).StacksContent);
}

}  // namespace

// Counters() dereferences this filter unchecked, so it is set before the section exists.
void DeveloperCommands::RegisterCounters() {
    counters_ = &world_.Filter<IssueZone>().Inc<Gannet::GameObjectRef>().End();
    runtime_.state.Set("counters", [this] { return Counters(); });
}

// Has to run before this object goes away, because the registered lambda holds it.
void DeveloperCommands::UnregisterCounters() {
    runtime_.state.Remove("counters");
}

// Each part of an entry is looked up by itself, so one broken link leaves a null in its own field
// and the rest of the counter is still reported.
nlohmann::json DeveloperCommands::Counters() const {
    auto& zones = world_.GetPool<IssueZone>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    auto& queues = world_.GetPool<GettingZone>();
    auto& wishes = world_.GetPool<IssueProductsCount>();
    auto& attended = world_.GetPool<CanInteract>();
    nlohmann::json report = nlohmann::json::array();
    for (const int counter : *counters_) {
        const IssueZone& zone = zones.Get(counter);
        const engine::GameObject* object = objects.Get(counter).instance;
        nlohmann::json servingSpot = nullptr;
        if (zone.givingObject) {
            const glm::vec3 at = zone.givingObject->transform().position();
            servingSpot = {at.x, at.y, at.z};
        }
        nlohmann::json queue = nullptr;
        const int line = EntityOf(zone.gettingObject, world_);
        if (line >= 0 && queues.Has(line)) {
            // The front of Queue is the visitor whose wish is shown. The number of visitors is the
            // plain length of the list, so handles that no longer unpack are counted too.
            const std::vector<engine::ecs::PackedEntity>& waiting = queues.Get(line).Queue;
            int first = 0;
            // The empty test must come first, since front() on an empty vector is undefined. If
            // the first visitor is gone or has no wish, firstWish is null while the number of
            // visitors still shows.
            const bool wishKnown =
                !waiting.empty() && waiting.front().Unpack(&world_, first) && wishes.Has(first);
            queue = {{"visitors", waiting.size()},
                     {"firstWish",
                      wishKnown ? nlohmann::json(wishes.Get(first).count) : nlohmann::json()}};
        }
        // CanInteract is looked for on the entity of the serving spot, not on the counter itself.
        // A spot without an entity counts as unattended.
        const int spot = EntityOf(zone.givingObject, world_);
        report.push_back({{"name", object ? object->name() : std::string()},
                          {"servingSpot", std::move(servingSpot)},
                          {"queue", std::move(queue)},
                          {"stock", ItemsHeld(zone.productStack, world_)},
                          {"cash", ItemsHeld(zone.cashStack, world_)},
                          {"attended", spot >= 0 && attended.Has(spot)}});
    }
    return report;
}

}  // namespace Client
