#pragma once
// Reads: the shown money labels (MoneyIndication, MoneyIndicationEnabled) and the frame's time.
// Writes: counts each label's timer down; once it is no longer above 0, resets the label
// (hidden, empty, back at rest, its tweens killed) and removes MoneyIndicationEnabled.
// Runs: in the per-frame group, after MoneyIndicationRotationSystem.

#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class DisableMoneyIndicationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(DisableMoneyIndicationSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _indications = nullptr;
    engine::ecs::Pool<MoneyIndication>* _indicationPool = nullptr;
    engine::ecs::Pool<MoneyIndicationEnabled>* _enabled = nullptr;
};

}  // namespace Client
