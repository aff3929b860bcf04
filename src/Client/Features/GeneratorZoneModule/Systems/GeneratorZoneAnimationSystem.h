#pragma once
// Reads: generators with an animator (GeneratorZone, AnimatorRef) and their phase.
// Writes: the animator bool Work_b, true while the inputs fly in (GeneratorPickup) and while a
// made item waits to be thrown out (GeneratorDrop), false otherwise, crafting included.
// Runs: in the per-frame group, right after GeneratorZoneDropSystem.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorPhases.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class GeneratorZoneAnimationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(GeneratorZoneAnimationSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for an AnimatorRef without an animator.
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _machines = nullptr;
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
    engine::ecs::Pool<GeneratorPickup>* _pickups = nullptr;
    engine::ecs::Pool<GeneratorDrop>* _drops = nullptr;
};

}  // namespace Client
