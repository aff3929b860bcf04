/*
 * Serves each TrashDrop request in two steps: EatFood takes one item off the visitor's food stack,
 * then Throw spawns the trash and gives it the TrashMove that describes its flight. Eating never
 * blocks the throw, since a visitor with no food left still litters. Both steps work through
 * marks: the eaten item gets Destroy, the stack's owner StackUpdate, and the trash its own
 * components.
 */
#include "Client/Features/TrashModule/Systems/TrashDropSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/SpawnContent.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Core/Random.h"
#include "Engine/Ecs/World.h"
#include "Gannet/Generated/GNTags.h"

#include <stdexcept>

namespace Client {

namespace {
constexpr std::string_view kTrashDrop = "TrashDropSystem";
}  // namespace

void TrashDropSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& /*container*/) {
    if (!_poolsService || !_settings) {
        throw std::logic_error("TrashDropSystem: no pool service or GameSettingsService is bound");
    }
    _world = systems.GetWorld();
    _rules = StackRules(*_world, kTrashDrop);
    _foodTags = {Gannet::Generated::GNTags::Items__Bar_Food()};
    _requests = &_world->Filter<TrashDrop>().End();
    _drops = &_world->GetPool<TrashDrop>();
    _dropSettings = &_world->GetPool<TrashDropSettings>();
    _moves = &_world->GetPool<TrashMove>();
    _thrown = &_world->GetPool<Thrown>();
    _forBots = &_world->GetPool<CanBePickedUpByBot>();
    _destroys = &_world->GetPool<Client::Destroy>();
    _relays = &_world->GetPool<StackUpdate>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void TrashDropSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int visitor : *_requests) {
        EatFood(visitor);
        // Checked after eating, so a visitor without settings has already lost its food item when
        // the error is thrown.
        if (!_dropSettings->Has(visitor)) {
            ThrowBrokenLink(kTrashDrop, EntityLabel(*_world, visitor), "has no TrashDropSettings");
        }
        Throw(visitor, _dropSettings->Get(visitor), _drops->Get(visitor).canBePickedUpByBot);
        // Removing the request last gives one throw per request; an error on the way leaves it in
        // place.
        _drops->Del(visitor);
    }
}

void TrashDropSystem::EatFood(int visitor) {
    const int owner = _rules.StackOwnerFor(visitor, &_foodTags);
    Stack& food = _rules.StackFor(owner, &_foodTags);
    if (Extensions::CountValue(food.StacksContent) == 0) {
        return;
    }
    // The count above is not zero, so the fullest column has at least one item and back() is
    // valid.
    std::vector<StackContent>& column =
        food.StacksContent[Extensions::GetIndexWithMaxCount(food.StacksContent)];
    // The item is resolved before the pop, so a dead handle throws with the column still
    // unchanged.
    const int item = RequireAlive(kTrashDrop, *_world, visitor, column.back().StackObject,
                                  "food item (Trash is not get entity)");
    column.pop_back();
    if (!_destroys->Has(item)) {
        _destroys->Add(item);
    }
    // The mark goes on the stack's owner, the entity StackOwnerFor returned, and is added once
    // even if the owner already waits for an update.
    if (!_relays->Has(owner)) {
        _relays->Add(owner);
    }
}

void TrashDropSystem::Throw(int visitor, const TrashDropSettings& settings, bool forBots) {
    engine::Random& random = _settings->Random();
    if (settings.trashPrefabs.empty()) {
        ThrowBrokenLink(kTrashDrop, EntityLabel(*_world, visitor), "has no trash templates");
    }
    const Gannet::GNPrefab& prefab = settings.trashPrefabs[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(settings.trashPrefabs.size())))];
    const int trash =
        SpawnContent(*_poolsService, *_world, prefab, settings.dropPoint->position(),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), _settings->ObjectsContainer());
    // A negative result means there is no entity to carry the components added below.
    if (trash < 0) {
        ThrowBrokenLink(kTrashDrop, EntityLabel(*_world, visitor),
                        "gets no trash with an entity from the pools (Trash is not spawned)");
    }
    if (forBots && !_forBots->Has(trash)) {
        _forBots->Add(trash);
    }
    if (!_thrown->Has(trash)) {
        _thrown->Add(trash);
    }
    // The height of the random point is dropped, so the trash lands level with the visitor's own
    // position. With dropRadius 2, a point (0.5, 0.8, -0.3) becomes the offset (1.0, 0, -0.6).
    const glm::vec3 spread = random.InsideUnitSphere() * settings.dropRadius;
    // A TrashMove already on the item is overwritten whole, which also restarts its flight time.
    TrashMove& move = _moves->Has(trash) ? _moves->Get(trash) : _moves->Add(trash);
    move = {.moveCurve = settings.moveCurve,
            .animationTime = settings.animationTime,
            .timeHasPassed = 0.0f,
            .targetPosition = RequireTransform(kTrashDrop, *_transforms, visitor).position() +
                              glm::vec3(spread.x, 0.0f, spread.z),
            .targetRotation = random.Rotation()};
}

}  // namespace Client
