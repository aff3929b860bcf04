/*
 * Carries out a visitor's stay on its lounger: switching its navigation agent, lying down or
 * getting up, and paying. Each task does its work in one execution and ends with success. Lying
 * down and paying both reach the lounger point through the visitor's Link, so they must run after
 * the point is claimed and before that Link is dropped.
 */
#include "Client/Graphs/Buyer/StayActionTasks.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/ObjectSpawnerModule/PaymentOrder.h"
#include "Client/Graphs/Buyer/LoungerActionTasks.h"
#include "Engine/Animation/Animator.h"

#include <stdexcept>

namespace Client {

void SetNavMeshAgentEnabledActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _agents = &world().GetPool<NavMeshAgentRef>();
}

void SetNavMeshAgentEnabledActionTask::OnExecute() {
    const int bot = Owner();
    // A visitor without an agent is left as it is, and the task still succeeds, so the graph moves
    // on.
    if (_agents->Has(bot)) {
        _agents->Get(bot).agent->SetEnabled(value.value());
    }
    EndAction(true);
}

void SetLieOnLoungerActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _animators = &world().GetPool<AnimatorRef>();
    _links = &world().GetPool<Link>();
    _points = &world().GetPool<LoungerPoint>();
    _transforms = &world().GetPool<Gannet::TransformRef>();
}

void SetLieOnLoungerActionTask::OnExecute() {
    const int visitor = Owner();
    // Only lying down needs the point. With value false the visitor keeps its position, and no
    // Link is required.
    if (value.value()) {
        // The walk ends within the agent's stopping distance, facing the way it came: the
        // visitor lies down on the lounger itself, along it.
        const int point = RequireLinkedPoint(typeName(), world(), *_links, visitor);
        // The linked entity may be alive and yet carry no LoungerPoint, so this is checked before
        // the component is read.
        if (!_points->Has(point)) {
            ThrowBrokenLink(typeName(), EntityLabel(world(), point), "is no lounger point");
        }
        const engine::Transform& setup = *_points->Get(point).loungerSetupPosition;
        RequireTransform(typeName(), *_transforms, visitor)
            .SetPositionAndRotation(setup.position(), setup.rotation());
    }
    // The animator is optional: a visitor without one is still moved onto the lounger.
    if (_animators->Has(visitor)) {
        _animators->Get(visitor).instance->SetBool(AnimatorHashStrings::Lie_b, value.value());
    }
    EndAction(true);
}

void LeaveCashActionTask::Setup(Gannet::IGNContainer& container) {
    _products = container.Resolve<ProductsService>();
    _items = container.Resolve<ItemService>();
    if (!_products || !_items) {
        throw std::logic_error("the products or item service is not bound");
    }
    _links = &world().GetPool<Link>();
    _points = &world().GetPool<LoungerPoint>();
    _transforms = &world().GetPool<Gannet::TransformRef>();
}

void LeaveCashActionTask::OnExecute() {
    const int visitor = Owner();
    const int point = RequireLinkedPoint(typeName(), world(), *_links, visitor);
    if (!_points->Has(point)) {
        ThrowBrokenLink(typeName(), EntityLabel(world(), point), "is no lounger point");
    }
    const LoungerPoint& place = _points->Get(point);
    // The cash stack is resolved before the payment is ordered, so a broken link throws with
    // nothing paid.
    const int cashStack =
        RequireLinkedEntity(typeName(), world(), point, place.cashStack, "cash stack");
    // The price comes from the point's loungerTag, and the visitor's own transform is passed along
    // with the target stack. Both lookups finish before OrderPayment starts.
    OrderPayment(world(), *_items, _products->GetCost(place.loungerTag),
                 RequireTransform(typeName(), *_transforms, visitor), cashStack);
    EndAction(true);
}

}  // namespace Client
