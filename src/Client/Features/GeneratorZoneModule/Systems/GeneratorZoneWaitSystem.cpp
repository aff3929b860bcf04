/*
 * Starts a round of work for idle machines. For each one CanStart checks the output and the inputs
 * without changing anything, and only then does CallIn redirect one item per input stack and
 * record its handle in the zone. The phase added at the end takes the machine out of the idle
 * filter.
 */
#include "Client/Features/GeneratorZoneModule/Systems/GeneratorZoneWaitSystem.h"

#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"

namespace Client {

namespace {

// A called-in item is consumed only once this has run out, so it is seen landing in the machine.
constexpr float kCallInIgnoreSeconds = 0.2f;

}  // namespace

void GeneratorZoneWaitSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _generators = GeneratorRules(*_world);
    _stacks = StackRules(*_world, "GeneratorZoneWaitSystem");
    // Any of these components on the machine keeps it out, so a round cannot begin while another
    // is under way.
    _idle = &_world->Filter<GeneratorZone>()
                 .Exc<GeneratorPickup>()
                 .Exc<GeneratorDrop>()
                 .Exc<GeneratorCraftTimer>()
                 .Exc<PickupIgnoreTimer>()
                 .Exc<GeneratorCooldownTimer>()
                 .End();
    _zones = &_world->GetPool<GeneratorZone>();
    _stackPool = &_world->GetPool<Stack>();
    _ignoreTimers = &_world->GetPool<PickupIgnoreTimer>();
    _pickups = &_world->GetPool<GeneratorPickup>();
}

void GeneratorZoneWaitSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int machine : *_idle) {
        GeneratorZone& zone = _zones->Get(machine);
        if (!CanStart(zone)) {
            continue;
        }
        for (const PickupStackData& input : zone.pickupStacks) {
            // CanStart has found an entity for each input, so the index is used untested.
            CallIn(_stackPool->Get(_generators.StackEntity(input.StackObject())), machine, zone);
        }
        _pickups->Add(machine);
    }
}

bool GeneratorZoneWaitSystem::CanStart(const GeneratorZone& zone) const {
    const int output = _generators.StackEntity(zone.dropZoneObject);
    if (output < 0) {
        return false;
    }
    const Stack& outputStack = _stackPool->Get(output);
    // A limit of -1 means no limit; with a limit of 8, 7 items let the machine start and 8 hold it
    // back.
    if (outputStack.maxObjStackCount != -1 &&
        Extensions::CountValue(outputStack.StacksContent) >= outputStack.maxObjStackCount) {
        return false;
    }
    return Extensions::AllValue(zone.pickupStacks, [this](const PickupStackData& input) {
        const int entity = _generators.StackEntity(input.StackObject());
        // PickupCount is a threshold, not the amount taken: with a count of 3, 2 ready items wait,
        // while 3 start a round that calls in one.
        return entity >= 0 &&
               _generators.CountReady(_stackPool->Get(entity)) >= input.PickupCount();
    });
}

void GeneratorZoneWaitSystem::CallIn(Stack& input, int machine, GeneratorZone& zone) {
    // The fullest column among those holding a ready item: a fuller column whose items all still
    // fly in would otherwise give nothing, and the machine would wait for it forever.
    std::vector<StackContent>* chosen = nullptr;
    int chosenIndex = -1;
    for (std::vector<StackContent>& column : input.StacksContent) {
        // With columns of 4 (none ready), 3 and 3 items, the first is passed over, the second is
        // chosen if it has a ready item, and the third is then skipped as no fuller.
        if (chosen && column.size() <= chosen->size()) {
            continue;
        }
        const int index = Extensions::LastIndexValue(column, [this](const StackContent& entry) {
            return _generators.ReadyItem(entry.StackObject) >= 0;
        });
        if (index >= 0) {
            chosen = &column;
            chosenIndex = index;
        }
    }
    if (!chosen) {
        return;
    }
    // Copied, since the erase below destroys the entry. chosenIndex holds only while the column
    // stays unchanged until then.
    const engine::ecs::PackedEntity handle = (*chosen)[chosenIndex].StackObject;
    const int item = _generators.ReadyItem(handle);
    zone.PickupPackedEntities.push_back(handle);
    PickupAction request;
    request.PickupTargetPackedEntity = _world->PackEntity(machine);
    _stacks.Retarget(item, request);
    chosen->erase(chosen->begin() + chosenIndex);
    _ignoreTimers->Add(item).Timer = kCallInIgnoreSeconds;
}

}  // namespace Client
