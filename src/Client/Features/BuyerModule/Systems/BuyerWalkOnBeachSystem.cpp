/*
 * Keeps visitors on the beach busy until their stroll time is used up. In each frame a visitor
 * either ends its stroll, carries on with what it is doing, sits down or gets a new point to walk
 * to. MoveTarget and Sit serve as the busy signs: BotMoveSystem and BotSitSystem remove them when
 * done, and the next choice is made here after that.
 */
#include "Client/Features/BuyerModule/Systems/BuyerWalkOnBeachSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Core/Random.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"

#include <stdexcept>

namespace Client {

void BuyerWalkOnBeachSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) {
    _settings = container.Resolve<GameSettingsService>();
    if (!_settings) {
        throw std::logic_error("BuyerWalkOnBeachSystem: no settings service is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _walkers = &world.Filter<Buyer>().Inc<Walk>().End();
    _beaches = &world.Filter<Beach>().End();
    _walks = &world.GetPool<Walk>();
    _moveTargets = &world.GetPool<MoveTarget>();
    _waits = &world.GetPool<Wait>();
    _sits = &world.GetPool<Sit>();
    _bounds = &world.GetPool<BoundsRef>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void BuyerWalkOnBeachSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int visitor : *_walkers) {
        Walk& walk = _walks->Get(visitor);
        // The time also runs while the visitor walks or sits, so a stroll can end in the middle of
        // either. A Sit under way is left in place and runs out by itself.
        walk.walkTime -= frameTime;
        if (walk.walkTime < 0.0f) {
            if (_moveTargets->Has(visitor)) {
                _moveTargets->Del(visitor);
            }
            if (_waits->Has(visitor)) {
                _waits->Del(visitor);
            }
            _walks->Del(visitor);
            continue;
        }
        if (_moveTargets->Has(visitor) || _sits->Has(visitor)) {
            continue;
        }
        // canSit is tested first, so no random number is drawn for a visitor that has just sat.
        if (walk.canSit && _settings->Random().Value() < kSitChance) {
            const engine::Transform& transform =
                RequireTransform("BuyerWalkOnBeachSystem", *_transforms, visitor);
            MoveTarget& target = _moveTargets->Add(visitor);
            // The target is the visitor's own position, so BotMoveSystem finds it already there
            // and only turns it before removing the target.
            target.position = transform.position();
            target.rotation = engine::LookRotation(glm::vec3(1.0f, 0.0f, 0.0f));
            Sit& sit = _sits->Add(visitor);
            sit.timer = kSitTime;
            sit.standUpTimer = kStandUpTime;
            walk.canSit = false;
            continue;
        }
        // Set as the walk is handed out, so the next stop may be a sit.
        walk.canSit = true;
        SendAlong(visitor);
    }
}

void BuyerWalkOnBeachSystem::SendAlong(int visitor) {
    for (const int beach : *_beaches) {
        const engine::Transform& place =
            RequireTransform("BuyerWalkOnBeachSystem", *_transforms, beach);
        const engine::Bounds bounds =
            _bounds->Has(beach) ? _bounds->Get(beach).bounds : engine::Bounds{};
        MoveTarget& target = _moveTargets->Add(visitor);
        target.position = GetRandomPointOnBeach(place, bounds);
        target.rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
        // Leaving after the first beach also keeps a second MoveTarget from being added to the
        // same visitor.
        return;
    }
}

glm::vec3 BuyerWalkOnBeachSystem::GetRandomPointOnBeach(const engine::Transform& transform,
                                                        const engine::Bounds& bounds) const {
    // Only the position moves the box; the transform's rotation and scale play no part. With
    // position x 10, center x 2 and extents x 5, the point's x lies between 7 and 17.
    const glm::vec3 center = bounds.center + transform.position();
    engine::Random& random = _settings->Random();
    const float x = random.Range(center.x - bounds.extents.x, center.x + bounds.extents.x);
    const float z = random.Range(center.z - bounds.extents.z, center.z + bounds.extents.z);
    return {x, 0.0f, z};
}

}  // namespace Client
