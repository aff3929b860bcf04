#pragma once

// Forward declarations of the ECS store, for headers that only pass its types around.

namespace engine::ecs {

class World;
struct WorldConfig;
class IPool;
template <class T>
class Pool;
class Mask;
class Filter;
struct PackedEntity;
class System;
class Systems;

}  // namespace engine::ecs
