#pragma once
// Reads: the input service's stick, each camera's forward and right (CameraRef), the player's
// Controllable, Movable, CharacterControllerRef and Work, the cleaning-speed upgrade value and
// the physics world's gravity.
// Writes: Controllable.direction and .velocity, LookAtDirection (added on the first pass), and
// moves the character controller by this frame's walk plus one frame of gravity.
// Runs: every frame, after the visitors' beach walk and before the workers' work systems.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Services/IInputService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <glm/vec3.hpp>

namespace Client {

class PlayerMovementSystem final : public Gannet::GNECSSystem {
    GN_TYPE(PlayerMovementSystem, GNECSSystem)

protected:
    /// Throws std::logic_error when the input service or the player parameters are not bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error for a player whose scene has no physics world; while the player
    /// works, the cleaning speed's errors propagate. The camera and the character controller
    /// were checked once, by their authoring.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Walk(int player, const glm::vec3& forward, const glm::vec3& right, float frameTime);
    float WalkingSpeed(int player) const;

    IInputService* _inputService = nullptr;
    PlayerParametersService* _playerParameters = nullptr;
    engine::ecs::Filter* _players = nullptr;
    engine::ecs::Filter* _cameras = nullptr;
    engine::ecs::Pool<Controllable>* _controllables = nullptr;
    engine::ecs::Pool<Movable>* _movables = nullptr;
    engine::ecs::Pool<CharacterControllerRef>* _controllers = nullptr;
    engine::ecs::Pool<LookAtDirection>* _lookAtDirections = nullptr;
    engine::ecs::Pool<Work>* _works = nullptr;
    engine::ecs::Pool<CameraRef>* _cameraRefs = nullptr;
};

}  // namespace Client
