/*
 * Supplies the collectors' side of the shared collecting work: Setup gives SetupWork the workers
 * on duty and the loose loungers, and UnloadingPlace leads a collector that can pick nothing up to
 * a counter's product stack. The worker plays no part in that choice, so all collectors unload at
 * the first counter in the filter.
 */
#include "Client/Features/WorkerModule/Systems/LoungersCollectorWorkSystem.h"

#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Client/Features/WorkerModule/Pickables.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"

namespace Client {

void LoungersCollectorWorkSystem::Setup(engine::ecs::Systems& systems,
                                        Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    SetupWork(
        world,
        world.Filter<LoungersCollector>().Inc<Work>().Inc<Spawned>().Exc<Client::Destroy>().End(),
        PickableLoungers(world));
    _counters = &world.Filter<IssueZone>().Inc<LoungersIssueZone>().End();
    _issueZones = &world.GetPool<IssueZone>();
}

bool LoungersCollectorWorkSystem::UnloadingPlace(int /*worker*/, glm::vec3& place) {
    if (_counters->GetEntitiesCount() == 0) {
        return false;
    }
    // begin() may be dereferenced only because an empty filter has returned above.
    const int counter = *_counters->begin();
    const int stock = RequireLinkedEntity(_name, *_world, counter,
                                          _issueZones->Get(counter).productStack, "stock");
    // The goal is the position of the linked stock, not of the counter entity.
    place = RequireTransform(_name, *_transforms, stock).position();
    return true;
}

}  // namespace Client
