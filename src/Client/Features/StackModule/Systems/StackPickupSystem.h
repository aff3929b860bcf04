#pragma once
// Reads: claimed items (PickupAction, Spawned; not yet accepted: no WasPickup), their tags and
// bounds; the target's stack (StackRules::StackFor) and its capacity.
// Writes: an accepted item gets a column (the least filled, the first on a tie), an entry there
// unless it is consumed on landing, a StackMove towards the column and WasPickup; a refused one
// loses its PickupAction and is free to be claimed again. A request whose target is dead waits.
// Runs: in the per-frame group, after the pickup zones hand their items over.

#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackMove.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"
#include "Gannet/Tags/TagRef.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Client {

class StackPickupSystem final : public Gannet::GNECSSystem {
    GN_TYPE(StackPickupSystem, GNECSSystem)
public:
    static void DescribeInjection(Gannet::GNInjection<StackPickupSystem>& injection) {
        injection.Field(&StackPickupSystem::_parameters);
    }

protected:
    /// Throws std::logic_error when no PlayerParametersService is bound.
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    /// Throws std::logic_error (a broken scene link) when the target has no stack for the item.
    void Tick(engine::ecs::Systems& systems) override;

private:
    void Accept(int item, const PickupAction& request, Stack& stack);
    /// Where an item of `bounds` rests on top of `column`: on the last live entry, centred on
    /// it and flush with it; at its own extents in an empty column.
    glm::vec3 GetOffset(const engine::Bounds& bounds,
                        const std::vector<StackContent>& column) const;
    const engine::Bounds& BoundsOf(int item) const;

    PlayerParametersService* _parameters = nullptr;
    StackRules _rules;
    engine::ecs::World* _world = nullptr;
    engine::ecs::Filter* _requests = nullptr;
    engine::ecs::Pool<PickupAction>* _actions = nullptr;
    engine::ecs::Pool<StackMove>* _moves = nullptr;
    engine::ecs::Pool<WasPickup>* _wasPickups = nullptr;
    engine::ecs::Pool<BoundsRef>* _bounds = nullptr;
    engine::ecs::Pool<Gannet::TagRef>* _tags = nullptr;
};

}  // namespace Client
