#include "Client/ECS/Systems/LookAtDirectionSystem.h"

#include "Client/ECS/Systems/DirectionRules.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Client {

namespace {

// Normalised linear interpolation along the shorter arc, the factor kept within [0, 1]: cheap,
// and at small factors per frame it eases into the target as a turn should.
glm::quat Nlerp(const glm::quat& from, const glm::quat& to, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}

}  // namespace

void LookAtDirectionSystem::Setup(engine::ecs::Systems& systems,
                                  Gannet::IGNContainer& /*container*/) {
    engine::ecs::World& world = *systems.GetWorld();
    _filter = &world.Filter<LookAtDirection>().Inc<Gannet::TransformRef>().End(512);
    _lookAtDirections = &world.GetPool<LookAtDirection>();
    _transforms = &world.GetPool<Gannet::TransformRef>();
}

void LookAtDirectionSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int entity : *_filter) {
        const LookAtDirection& look = _lookAtDirections->Get(entity);
        // No direction ends the pass; only the player carries one, so nobody else waits on it.
        if (IsZeroDirection(look.Direction)) {
            return;
        }
        engine::Transform* transform = _transforms->Get(entity).instance;
        if (!transform) {
            throw std::logic_error("");
        }
        transform->SetRotation(Nlerp(transform->rotation(),
                                     engine::LookRotation(look.Direction, engine::kUp),
                                     look.AccelerationRotation * frameTime));
    }
}

}  // namespace Client
