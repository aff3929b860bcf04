#include "Client/Features/WorkerModule/Systems/LoungersCleanerWorkSystem.h"

#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Client/Features/WorkerModule/Pickables.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Generated/GNTags.h"

#include <algorithm>

namespace Client {

void LoungersCleanerWorkSystem::Setup(engine::ecs::Systems& systems,
                                      Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    SetupWork(
        world,
        world.Filter<LoungersCleaner>().Inc<Work>().Inc<Spawned>().Exc<Client::Destroy>().End(),
        PickableTrash(world));
    _generators = &world.Filter<GeneratorZone>().End();
    _generatorZones = &world.GetPool<GeneratorZone>();
    _dropZones = &world.GetPool<DropZone>();
}

bool LoungersCleanerWorkSystem::UnloadingPlace(glm::vec3& place) {
    if (_generators->GetEntitiesCount() == 0) {
        return false;
    }
    // The first machine; of its input stacks, the first that takes trash.
    const int generator = *_generators->begin();
    const Gannet::GNTag& trash = Gannet::Generated::GNTags::Items__Trash();
    for (const PickupStackData& input : _generatorZones->Get(generator).pickupStacks) {
        const int stack =
            RequireLinkedEntity(_name, *_world, generator, input.StackObject(), "pickup stack");
        if (_dropZones->Has(stack) &&
            std::ranges::count(_dropZones->Get(stack).dropItemTags, trash) > 0) {
            place = RequireTransform(_name, *_transforms, stack).position();
            return true;
        }
    }
    return false;
}

}  // namespace Client
