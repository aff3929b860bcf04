#pragma once
// Reads: the shown money labels (MoneyIndication, MoneyIndicationEnabled) and the cameras
// (CameraRef, TransformRef).
// Writes: turns each shown label to look along the camera's forward, so it reads square on
// whichever way its owner faces.
// Runs: in the per-frame group, after EnableMoneyIndicationSystem.

#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/MoneyIndicationModule/Components/MoneyIndication.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/Pool.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNECSSystem.h"

namespace Client {

class MoneyIndicationRotationSystem final : public Gannet::GNECSSystem {
    GN_TYPE(MoneyIndicationRotationSystem, GNECSSystem)

protected:
    void Setup(engine::ecs::Systems& systems, Gannet::IGNContainer& container) override;
    void Tick(engine::ecs::Systems& systems) override;

private:
    engine::ecs::Filter* _indications = nullptr;
    engine::ecs::Filter* _cameras = nullptr;
    engine::ecs::Pool<MoneyIndication>* _indicationPool = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
