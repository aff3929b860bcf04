/*
 * Answers each open request with a pooled bubble and links the two entities to each other by
 * packed references. Tick runs ShowBubbles once per kind, which takes an object from SpawnAt,
 * finds the entity behind it, then links and fills it. RequestedNotification is both the link to
 * the bubble and the mark that keeps a requester out of all three filters, so a requester can get
 * another bubble only after that component is removed.
 */
#include "Client/Features/NotificationModule/Systems/SpawnNotificationSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/NotificationModule/NotificationContent.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNPrefabs.h"

#include <stdexcept>

namespace Client {

namespace {

constexpr const char* kSpawnSystem = "SpawnNotificationSystem";

}  // namespace

void SpawnNotificationSystem::Setup(engine::ecs::Systems& systems,
                                    Gannet::IGNContainer& /*container*/) {
    if (!_poolsService) {
        throw std::logic_error("SpawnNotificationSystem: no pool service is bound");
    }
    _world = systems.GetWorld();
    _texts = &_world->Filter<RequestTextNotification>().Exc<RequestedNotification>().End();
    _counters = &_world->Filter<RequestCounterNotification>().Exc<RequestedNotification>().End();
    _emojis = &_world->Filter<RequestEmojiNotification>().Exc<RequestedNotification>().End();
    _requested = &_world->GetPool<RequestedNotification>();
    _owners = &_world->GetPool<NotificationOwner>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void SpawnNotificationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    using Prefabs = Gannet::Generated::GNPrefabs;
    ShowBubbles<RequestTextNotification, TextNotification>(*_texts,
                                                           Prefabs::Others__Text_Notification());
    ShowBubbles<RequestCounterNotification, CounterNotification>(
        *_counters, Prefabs::Others__Counter_Notification());
    ShowBubbles<RequestEmojiNotification, EmojiNotification>(*_emojis,
                                                             Prefabs::Others__Emoji_Notification());
}

template <class Request, class Bubble>
void SpawnNotificationSystem::ShowBubbles(engine::ecs::Filter& requesters,
                                          const Gannet::GNPrefab& prefab) {
    auto& requests = _world->GetPool<Request>();
    auto& bubbles = _world->GetPool<Bubble>();
    // RequestedNotification takes the requester out of the later kinds' filters once this
    // pass ends.
    for (const int requester : requesters) {
        engine::GameObject* instance = SpawnAt(requester, prefab);
        // Nothing has been added to the requester yet, so it stays in its filters. If it also
        // holds a request of a later kind, that pass may still give it a bubble in this same Tick.
        if (!instance) {
            continue;
        }
        int bubble = 0;
        if (!Gannet::GNEntityMappingService::GetEntity(*instance, _world, bubble) ||
            !bubbles.Has(bubble)) {
            // The object goes back to the pools before the throw, since no component links to it
            // yet. The throw also ends this Tick for the remaining requesters and kinds.
            _poolsService->Despawn(instance);
            ThrowBrokenLink(kSpawnSystem, ObjectLabel(*instance),
                            "is a notification template without its kind's entity");
        }
        _requested->Add(requester).spawnedNotificationPackedEntity = _world->PackEntity(bubble);
        _owners->Add(bubble).requestPackedEntity = _world->PackEntity(requester);
        // Filled in the same pass, so the bubble doesn't wait for the update systems to show its
        // own request.
        ShowRequest(bubbles.Get(bubble), requests.Get(requester));
    }
}

engine::GameObject* SpawnNotificationSystem::SpawnAt(int requester,
                                                     const Gannet::GNPrefab& prefab) {
    Gannet::GNPrefabSpawnSettings settings;
    // A requester without a transform throws here, before anything is taken from the pools. The
    // position is the requester's own; UpdateNotificationTransformSystem adds the lift afterwards.
    settings.Position = RequireTransform(kSpawnSystem, *_transforms, requester).position();
    // glm::quat takes w first, so this is the identity rotation.
    settings.Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject* instance = nullptr;
    return _poolsService->Spawn(prefab, settings, instance) ? instance : nullptr;
}

}  // namespace Client
