#include "Client/ECS/Systems/PlayerMovementSystem.h"

#include "Client/ECS/Systems/DirectionRules.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Engine/Core/Time.h"
#include "Engine/Ecs/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Generated/GNTags.h"

#include <stdexcept>

namespace Client {

void PlayerMovementSystem::Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) {
    _inputService = container.Resolve<IInputService>();
    if (!_inputService) {
        throw std::logic_error("PlayerMovementSystem: no input service is bound");
    }
    _playerParameters = container.Resolve<PlayerParametersService>();
    if (!_playerParameters) {
        throw std::logic_error("PlayerMovementSystem: no player parameters service is bound");
    }
    engine::ecs::World& world = *systems.GetWorld();
    _players = &world.Filter<Controllable>().Inc<Movable>().Inc<CharacterControllerRef>().End();
    _cameras = &world.Filter<CameraRef>().Inc<CameraSettings>().End();
    _controllables = &world.GetPool<Controllable>();
    _movables = &world.GetPool<Movable>();
    _controllers = &world.GetPool<CharacterControllerRef>();
    _lookAtDirections = &world.GetPool<LookAtDirection>();
    _works = &world.GetPool<Work>();
    _cameraRefs = &world.GetPool<CameraRef>();
}

void PlayerMovementSystem::Tick(engine::ecs::Systems& /*systems*/) {
    const float frameTime = time().deltaTime();
    for (const int camera : *_cameras) {
        // The authoring checked the camera is set.
        const engine::Transform& view = _cameraRefs->Get(camera).instance->transform();
        const glm::vec3 forward = view.forward();
        const glm::vec3 right = view.right();
        for (const int player : *_players) {
            Walk(player, forward, right, frameTime);
        }
    }
}

void PlayerMovementSystem::Walk(int player, const glm::vec3& forward, const glm::vec3& right,
                                float frameTime) {
    const float h = _inputService->Horizontal();
    const float v = _inputService->Vertical();
    Controllable& controllable = _controllables->Get(player);
    const Movable& movable = _movables->Get(player);

    // The camera's forward loses its vertical part without being renormalised: a camera looking
    // steeply down gives "up the screen" less weight than "right", which bends a diagonal push
    // toward the right. The speed does not change, since the direction is normalised below.
    controllable.direction = {h * right.x + v * forward.x, h * right.y,
                              h * right.z + v * forward.z};

    if (!_lookAtDirections->Has(player)) {
        LookAtDirection& look = _lookAtDirections->Add(player);
        look.Direction = controllable.direction;
        look.AccelerationRotation = movable.initialAngularSpeed;
    } else if (!IsZeroDirection(controllable.direction)) {
        // A released stick keeps the last facing.
        LookAtDirection& look = _lookAtDirections->Get(player);
        look.Direction = controllable.direction;
        look.AccelerationRotation = movable.initialAngularSpeed;
    }

    // The deflection enters squared: half a push walks at a quarter of the speed.
    const glm::vec2 stick = _inputService->Direction();
    const float step = WalkingSpeed(player) * glm::dot(stick, stick) * frameTime;
    controllable.velocity = NormalizedOrZero(controllable.direction) * step;

    // The authoring checked the controller is set.
    engine::CharacterController& controller = *_controllers->Get(player).instance;
    const engine::PhysicsWorld& physics =
        RequirePhysics("PlayerMovementSystem", controller.gameObject());
    // One frame of gravity each frame, never accumulated into a falling speed: the controller
    // is pressed onto the ground without ever building up a fall.
    glm::vec3 motion = controllable.velocity;
    motion.y = 0.0f;
    controller.Move(motion + physics.gravity() * frameTime);
}

float PlayerMovementSystem::WalkingSpeed(int player) const {
    if (_works->Has(player)) {
        // The cleaning tool walks at its upgraded speed, asked for anew each frame so that an
        // upgrade takes effect at once.
        return _playerParameters->GetCurrentUpgradeValue(
            Gannet::Generated::GNTags::PlayerParameters__CleaningSpeed());
    }
    return _movables->Get(player).initialMovementSpeed;
}

}  // namespace Client
