#pragma once
// The zones' lines in the debug log: who was admitted where, and which zone broadcast what, with
// the frame it happened in. Written only while the debug flag is on.

#include "Engine/Ecs/PackedEntity.h"

#include <cstdint>
#include <string_view>

namespace engine::ecs {
class World;
}

namespace Client {

/// "Frame N: admits <entity's object> (context: <zone's object>)".
void LogAdmission(engine::ecs::World& world, std::int64_t frame, int zone,
                  engine::ecs::PackedEntity entity);
/// "Frame N: broadcasts <event> (context: <zone's object>)".
void LogBroadcast(engine::ecs::World& world, std::int64_t frame, int zone,
                  std::string_view eventName);

}  // namespace Client
