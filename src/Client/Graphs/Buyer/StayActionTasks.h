#pragma once
// What a visitor does on its lounger: its agent switched off while it lies (so the crowd does
// not push it off), the animator's "Lie_b" on the lounger, along it, and the payment for the
// point's product, which flies in cash bundles onto the point's cash stack.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/BuyerModule/Components/NavMeshAgentRef.h"
#include "Client/Features/LoungersModule/Components/LoungerPoint.h"
#include "Client/Graphs/EntityActionTask.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/ProductsService.h"
#include "Engine/Graphs/Parameter.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Gannet/ECS/GNComponentRefs.h"

namespace Client {

class SetNavMeshAgentEnabledActionTask final : public EntityActionTask {
    GN_TYPE(SetNavMeshAgentEnabledActionTask, EntityActionTask)
public:
    engine::graphs::Parameter<bool> value{true};

    static void DescribeParameters(
        engine::graphs::TaskParameters<SetNavMeshAgentEnabledActionTask>& parameters) {
        parameters.Param("value", &SetNavMeshAgentEnabledActionTask::value);
    }

protected:
    void Setup(Gannet::IGNContainer& container) override;
    void OnExecute() override;

private:
    engine::ecs::Pool<NavMeshAgentRef>* _agents = nullptr;
};

class SetLieOnLoungerActionTask final : public EntityActionTask {
    GN_TYPE(SetLieOnLoungerActionTask, EntityActionTask)
public:
    engine::graphs::Parameter<bool> value{true};

    static void DescribeParameters(
        engine::graphs::TaskParameters<SetLieOnLoungerActionTask>& parameters) {
        parameters.Param("value", &SetLieOnLoungerActionTask::value);
    }

protected:
    void Setup(Gannet::IGNContainer& container) override;
    /// Lying down puts the visitor on its lounger point's setup place. Throws std::logic_error
    /// for a visitor lying down without a lounger point.
    void OnExecute() override;

private:
    engine::ecs::Pool<AnimatorRef>* _animators = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<LoungerPoint>* _points = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

class LeaveCashActionTask final : public EntityActionTask {
    GN_TYPE(LeaveCashActionTask, EntityActionTask)
protected:
    /// Throws std::logic_error when the products or item service is not bound.
    void Setup(Gannet::IGNContainer& container) override;
    /// Throws std::logic_error for a point that is gone or names a cash stack without an entity;
    /// std::invalid_argument for a point whose product is unknown.
    void OnExecute() override;

private:
    ProductsService* _products = nullptr;
    ItemService* _items = nullptr;
    engine::ecs::Pool<Link>* _links = nullptr;
    engine::ecs::Pool<LoungerPoint>* _points = nullptr;
    engine::ecs::Pool<Gannet::TransformRef>* _transforms = nullptr;
};

}  // namespace Client
