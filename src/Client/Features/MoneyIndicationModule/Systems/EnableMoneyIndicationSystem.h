#pragma once
// Reads: the frame's wallet credits (StackAddItem) before StackAddItemSystem takes them; the
// money labels (MoneyIndication).
// Writes: when the credits of cash (or of no tag) add up to more than 0, every label restarts
// with that sum: reset if shown, its text the sum, shown, rising 3 over 0.5 s and shrinking to
// nothing over 0.3 s after 0.2 s, its timer at its visibility time, marked
// MoneyIndicationEnabled.
// Runs: in the per-frame group, right before StackAddItemSystem.

#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Client/Features/StackModule/Components/StackAddItem.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class EnableMoneyIndicationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(EnableMoneyIndicationSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    /// The cash credited by this frame's requests.
    long long CashCredited() const;

    engine::ecs::Filter* _indications = nullptr;
    engine::ecs::Filter* _requests = nullptr;
    engine::ecs::Pool<MoneyIndication>* _indicationPool = nullptr;
    engine::ecs::Pool<MoneyIndicationEnabled>* _enabled = nullptr;
    engine::ecs::Pool<StackAddItem>* _addItems = nullptr;
};

}  // namespace Client
