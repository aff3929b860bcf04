#pragma once
// The end of a visitor's stay. GoToExitActionTask walks it to an exit point (the last of them
// in filter order) and ends on arrival, at once when there is none; DestroyActionTask hands its
// object back to the pool (Destroy); DropTrashActionTask has it throw a piece of trash that a
// cleaner may collect too.

#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

class GoToExitActionTask final : public EntityActionTask {
    GN_TYPE(GoToExitActionTask, EntityActionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;
    void OnUpdate() override;

private:
    engine::ecs::Filter* _exits = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

class DestroyActionTask final : public EntityActionTask {
    GN_TYPE(DestroyActionTask, EntityActionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;

private:
    engine::ecs::Pool<Destroy>* _destroys = nullptr;
};

class DropTrashActionTask final : public EntityActionTask {
    GN_TYPE(DropTrashActionTask, EntityActionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;

private:
    engine::ecs::Pool<TrashDrop>* _drops = nullptr;
};

}  // namespace Client
