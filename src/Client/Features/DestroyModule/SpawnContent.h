#pragma once
// Taking live content from the pools, as every spawner does: an instance of the template, placed,
// and marked Spawned so that the feature systems see it and DestroySystem can give it back.

#include "Engine/Ecs/World.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Pools/IGNPoolsService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Client {

/// An instance of `prefab` at `position`, turned by `rotation` (upright unless given) and under
/// `parent` (at the root of the scene unless given), marked Spawned; its entity, or -1 (nothing
/// marked) when the pools have no such template or the instance has no entity.
int SpawnContent(Gannet::IGNPoolsService& pools, engine::ecs::World& world,
                 const Gannet::GNPrefab& prefab, const glm::vec3& position,
                 const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                 engine::Transform* parent = nullptr);

}  // namespace Client
