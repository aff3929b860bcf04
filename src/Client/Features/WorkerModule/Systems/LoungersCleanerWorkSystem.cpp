/*
 * Supplies the cleaners' side of the shared collecting work: which workers and trash the base
 * class watches, and where a cleaner unloads. UnloadingPlace prefers the machine input found by
 * TrashInput and turns to NearestBin when that input is missing or full. TakesTrash is the test
 * both searches share.
 */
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
#include "Gannet/Tags/GNTagMatching.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Client {

void LoungersCleanerWorkSystem::Setup(engine::ecs::Systems& systems,
                                      Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    SetupWork(
        world,
        world.Filter<LoungersCleaner>().Inc<Work>().Inc<Spawned>().Exc<Client::Destroy>().End(),
        PickableTrash(world));
    _generators = &world.Filter<GeneratorZone>().End();
    _dropZones = &world.Filter<DropZone>()
                      .Inc<InteractionZone>()
                      .Inc<Stack>()
                      .Inc<Gannet::TransformRef>()
                      .End();
    _generatorZones = &world.GetPool<GeneratorZone>();
    _dropZonePool = &world.GetPool<DropZone>();
    _interactionZones = &world.GetPool<InteractionZone>();
    _tags = &world.GetPool<Gannet::TagRef>();
}

// With input 5 full and bin 8 open to the worker, the goal is 8; with no such bin, `zone` stays 5.
// With no input (-1) and no bin it returns false and leaves `place` unwritten.
bool LoungersCleanerWorkSystem::UnloadingPlace(int worker, glm::vec3& place) {
    const int input = TrashInput();
    int zone = input;
    if (input < 0 || (_stacks->Has(input) && !HasRoom(_stacks->Get(input)))) {
        // With nowhere else to go, a cleaner waits by its machine for room.
        if (const int bin = NearestBin(worker, input); bin >= 0) {
            zone = bin;
        }
    }
    if (zone < 0) {
        return false;
    }
    place = RequireTransform(_name, *_transforms, zone).position();
    return true;
}

int LoungersCleanerWorkSystem::TrashInput() const {
    if (_generators->GetEntitiesCount() == 0) {
        return -1;
    }
    // The first machine; of its input stacks, the first that takes trash.
    const int generator = *_generators->begin();
    for (const PickupStackData& input : _generatorZones->Get(generator).pickupStacks) {
        const int stack =
            RequireLinkedEntity(_name, *_world, generator, input.StackObject(), "pickup stack");
        if (TakesTrash(stack)) {
            return stack;
        }
    }
    // Only the first machine is asked, so the answer is -1 even if a later machine has an input
    // for trash.
    return -1;
}

int LoungersCleanerWorkSystem::NearestBin(int worker, int input) const {
    // A zone's canInteractTags are matched against the worker's tags, so a worker without a TagRef
    // gets no bin.
    if (!_tags->Has(worker)) {
        return -1;
    }
    const std::vector<Gannet::GNTag>& tags = _tags->Get(worker).tags;
    const glm::vec3 at = RequireTransform(_name, *_transforms, worker).position();
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const int zone : *_dropZones) {
        // An `input` of -1 rules out no zone. Full bins are passed over, so a nearer full one
        // loses to a farther one with room.
        if (zone == input || !TakesTrash(zone) || !HasRoom(_stacks->Get(zone)) ||
            !Gannet::HasTag(&tags, &_interactionZones->Get(zone).canInteractTags)) {
            continue;
        }
        const float distance =
            glm::distance(at, RequireTransform(_name, *_transforms, zone).position());
        // Strictly less keeps the first of two equally near bins in filter order.
        if (distance < nearestDistance) {
            nearest = zone;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool LoungersCleanerWorkSystem::TakesTrash(int zone) const {
    const Gannet::GNTag& trash = Gannet::Generated::GNTags::Items__Trash();
    // Has comes first because a machine's input stack, unlike the zones from _dropZones, need not
    // have a DropZone.
    return _dropZonePool->Has(zone) &&
           std::ranges::count(_dropZonePool->Get(zone).dropItemTags, trash) > 0;
}

}  // namespace Client
