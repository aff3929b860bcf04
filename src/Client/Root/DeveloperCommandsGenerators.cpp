// The generators' part of the state report: the "generators" section.

#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/GeneratorZoneModule/GeneratorRules.h"
#include "Client/Root/DeveloperCommands.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <nlohmann/json.hpp>

namespace Client {

// Publishes the "generators" section of the state report. Registration caches a filter of
// generator zones that have an object reference, and the section's callback walks it, giving one
// entry per machine active in the scene: its inputs, its output count and a state read from its
// phase components. The filter must be set before the callback runs, since the report dereferences
// it unchecked. The callback captures this object, so the section has to be removed while the
// object still lives.
void DeveloperCommands::RegisterGenerators() {
    generators_ = &world_.Filter<GeneratorZone>().Inc<Gannet::GameObjectRef>().End();
    runtime_.state.Set("generators", [this] { return Generators(); });
}

void DeveloperCommands::UnregisterGenerators() {
    runtime_.state.Remove("generators");
}

nlohmann::json DeveloperCommands::Generators() const {
    auto& zones = world_.GetPool<GeneratorZone>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    auto& stacks = world_.GetPool<Stack>();
    const GeneratorRules rules(world_);
    nlohmann::json report = nlohmann::json::array();
    for (const int machine : *generators_) {
        const engine::GameObject* object = objects.Get(machine).instance;
        // Tests the whole hierarchy, so a machine under a switched-off parent is left out too.
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        const GeneratorZone& zone = zones.Get(machine);
        nlohmann::json inputs = nlohmann::json::array();
        for (const PickupStackData& input : zone.pickupStacks) {
            // A negative result means no stack entity and 0 is a valid one, hence the >= 0 test
            // before the pool is read. An input without a stack is still listed, with ready 0
            // beside its needed count.
            const int entity = rules.StackEntity(input.StackObject());
            inputs.push_back(
                {{"owner", input.StackObject() ? input.StackObject()->name() : std::string()},
                 {"ready", entity >= 0 ? rules.CountReady(stacks.Get(entity)) : 0},
                 {"needed", input.PickupCount()}});
        }
        const int output = rules.StackEntity(zone.dropZoneObject);
        report.push_back(
            {{"name", object->name()},
             {"state", GeneratorState(machine)},
             {"inputs", std::move(inputs)},
             {"output",
              output >= 0 ? Extensions::CountValue(stacks.Get(output).StacksContent) : 0}});
    }
    return report;
}

// The first component found decides, so the order of the tests matters: a machine holding both a
// craft timer and a drop reports "crafting". With none of the four it is "waiting".
std::string DeveloperCommands::GeneratorState(int machine) const {
    if (world_.GetPool<GeneratorPickup>().Has(machine)) {
        return "calling in";
    }
    if (world_.GetPool<GeneratorCraftTimer>().Has(machine)) {
        return "crafting";
    }
    if (world_.GetPool<GeneratorDrop>().Has(machine)) {
        return "dropping";
    }
    if (world_.GetPool<GeneratorCooldownTimer>().Has(machine)) {
        return "cooling down";
    }
    return "waiting";
}

}  // namespace Client
