// The staff's part of the state report: the "staff" section.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Client/Root/DeveloperCommands.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace Client {

namespace {

// A worker with no role tag is a broken template; the report says so rather than guess.
const char* RoleOf(engine::ecs::World& world, int worker) {
    if (world.GetPool<BarCashier>().Has(worker)) {
        return "bar cashier";
    }
    if (world.GetPool<LoungersCashier>().Has(worker)) {
        return "lounger cashier";
    }
    if (world.GetPool<LoungersCollector>().Has(worker)) {
        return "collector";
    }
    if (world.GetPool<LoungersCleaner>().Has(worker)) {
        return "cleaner";
    }
    return "none";
}

// On duty once at the counter or while collecting; otherwise walking (to the counter or to
// rest) or resting.
const char* StateOf(engine::ecs::World& world, int worker) {
    if (world.GetPool<Work>().Has(worker)) {
        return "on duty";
    }
    return world.GetPool<MoveTarget>().Has(worker) ? "walking" : "resting";
}

}  // namespace

void DeveloperCommands::RegisterStaff() {
    staff_ = &world_.Filter<Worker>().Inc<Spawned>().Inc<Gannet::TransformRef>().End();
    runtime_.state.Set("staff", [this] { return Staff(); });
}

void DeveloperCommands::UnregisterStaff() {
    runtime_.state.Remove("staff");
}

nlohmann::json DeveloperCommands::Staff() const {
    auto& transforms = world_.GetPool<Gannet::TransformRef>();
    auto& stacks = world_.GetPool<Stack>();
    nlohmann::json report = nlohmann::json::array();
    for (const int worker : *staff_) {
        const engine::Transform* transform = transforms.Get(worker).instance;
        // Workers waiting in their pools are not in the level.
        if (!transform || !transform->gameObject().activeInHierarchy()) {
            continue;
        }
        const glm::vec3 at = transform->position();
        report.push_back(
            {{"role", RoleOf(world_, worker)},
             {"state", StateOf(world_, worker)},
             {"position", {at.x, at.y, at.z}},
             {"items",
              stacks.Has(worker) ? Extensions::CountValue(stacks.Get(worker).StacksContent) : 0}});
    }
    return report;
}

}  // namespace Client
