#pragma once
// The visitor's stay on a lounger, in the order its graph runs them. GoToFreeLoungerPoint claims
// the first free point in play (Hold on it, the visitor's Link to it) and walks there; SetupLounger
// takes the first lounger out of the visitor's lounger stack and sets it up on the point (the
// point's Link to it); SetLoungerPointAsDirty leaves the point Dirty for the dirty-lounger system
// to release, and drops the visitor's Link. With no free point the visitor walks nowhere, gets no
// Link, and the set-up then fails.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/LoungersModule/Components/LoungerPoint.h"
#include "Client/Features/StackModule/Components/PickupAction.h"
#include "Client/Features/StackModule/Components/PickupAnimation.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackMarks.h"
#include "Client/Features/StackModule/Components/StackParent.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

class GoToFreeLoungerPointActionTask final : public EntityActionTask {
    GN_TYPE(GoToFreeLoungerPointActionTask, EntityActionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;
    void OnUpdate() override;

private:
    engine::ecs::Filter* _freePoints = nullptr;
    engine::ecs::Pool<MoveTarget>* _moveTargets = nullptr;
    engine::ecs::Pool<Hold>* _holds = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
    engine::ecs::Pool<Gannet::GameObjectRef>* _objects = nullptr;
};

class SetupLoungerActionTask final : public EntityActionTask {
    GN_TYPE(SetupLoungerActionTask, EntityActionTask)
public:
    /// The Stack of the entity's first sub-stack that takes loungers. Throws std::logic_error
    /// (a broken scene link) when it has none, or its stack object has no entity.
    Stack& GetStack(int entity) const;

protected:
    void Setup(Gannet::IGNContainer& container) override;
    /// Throws std::logic_error when the stack holds no lounger, or for a dead stack entry or
    /// point.
    void OnExecute() override;

private:
    /// Takes the first lounger out of `stack`, in stack order; -1 when it holds none.
    int TakeLounger(Stack& stack) const;
    /// Makes `lounger` a lounger standing on the sand, which nobody may pick up.
    void Unpack(int lounger) const;

    engine::ecs::Pool<StackParent>* _parents = nullptr;
    engine::ecs::Pool<Stack>* _stacks = nullptr;
    engine::ecs::Pool<Lounger>* _loungers = nullptr;
    engine::ecs::Pool<NotPickable>* _notPickable = nullptr;
    engine::ecs::Pool<PickupAnimation>* _animations = nullptr;
    engine::ecs::Pool<InStack>* _inStacks = nullptr;
    engine::ecs::Pool<WasPickup>* _wasPickups = nullptr;
    engine::ecs::Pool<PickupAction>* _pickupActions = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<LoungerPoint>* _points = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

class SetLoungerPointAsDirtyActionTask final : public EntityActionTask {
    GN_TYPE(SetLoungerPointAsDirtyActionTask, EntityActionTask)
protected:
    void Setup(Gannet::IGNContainer& container) override;
    /// Throws std::logic_error when the visitor's point is gone.
    void OnExecute() override;

private:
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<Dirty>* _dirty = nullptr;
};

/// The live lounger point the visitor's Link names. Throws std::logic_error (a broken link)
/// naming `task` when it has no Link or the point is gone.
int RequireLinkedPoint(std::string_view task, engine::ecs::World& world,
                       engine::ecs::Pool<Link>& links, int visitor);

}  // namespace Client
