#pragma once
// Reads: the beaches (Beach, Dirty), the tool owners (ToolsParent) with their tool's zone
// (CanInteract: the hills and castles near it), cleaned hills (HasBeenCleaned), breaking
// castles (DestroyCastle), the owner's lounger stack and the step time.
// Writes: switches the tool on (IsActive on the tool, Work on the owner, the owner's
// Leveling_b, the tool's model shown) while a dirty beach has an uncleaned hill or an intact
// castle near it and the owner carries no loungers; off again once that has not held for
// delayBetweenDisable seconds.
// Runs: in the fixed-step group, after the visitors spawn and before the pollution count.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BeachModule/Components/Beach.h"
#include "Client/Features/BeachModule/Components/CleaningTool.h"
#include "Client/Features/BeachModule/Components/Hill.h"
#include "Client/Features/CastleFeature/Components/Castle.h"
#include "Client/Features/InteractionZoneModule/Components/CanInteract.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

#include <vector>

namespace Client {

class CleaningToolActivationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(CleaningToolActivationSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) for a tool object without an entity or a
    /// SandCleaningTool, a dead handle in the tool's zone, or an owner without a lounger stack.
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// Whether the tool's zone holds something left to clean.
    bool SomethingToClean(int tool) const;
    void SetActive(int owner, int tool, bool value);
    /// Whether the tool may take the state `value` now: switching off waits
    /// delayBetweenDisable seconds of not being wanted.
    bool CanDisable(int tool, bool value);
    bool HasLounger(int owner) const;

    StackRules _rules;
    std::vector<Gannet::GNTag> _loungerTags;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _beachFilter = nullptr;
    engine::ecs::Filter* _owners = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
    engine::ecs::Pool<ToolsParent>* _toolsParents = nullptr;
    engine::ecs::Pool<SandCleaningTool>* _tools = nullptr;
    engine::ecs::Pool<CanInteract>* _canInteract = nullptr;
    engine::ecs::Pool<Hill>* _hills = nullptr;
    engine::ecs::Pool<HasBeenCleaned>* _cleaned = nullptr;
    engine::ecs::Pool<Castle>* _castles = nullptr;
    engine::ecs::Pool<DestroyCastle>* _breaking = nullptr;
    engine::ecs::Pool<IsActive>* _active = nullptr;
    engine::ecs::Pool<Work>* _works = nullptr;
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
};

}  // namespace Client
