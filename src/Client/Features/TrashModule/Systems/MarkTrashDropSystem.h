#pragma once
// Reads: visitors that litter (TrashDropSettings), whether each strolls (Walk), the frame clock.
// Writes: counts the seconds each visitor strolls (timer, back to 0 whenever it stops) and,
// once past throwTime, asks for a throw (TrashDrop, for the player to collect).
// Runs: in the late group, after the delays.

#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Features/TrashModule/Components/TrashDropSettings.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class MarkTrashDropSystem final : public Gannet::GNECSSystem {
    GN_TYPE(MarkTrashDropSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _litterers = nullptr;
    engine::ecs::Pool<TrashDropSettings>* _settings = nullptr;
    engine::ecs::Pool<Walk>* _walks = nullptr;
    engine::ecs::Pool<TrashDrop>* _drops = nullptr;
};

}  // namespace Client
