/*
 * Takes a visitor from choosing a sun bed point to giving it up. The tasks share state through
 * Link and Hold: the walk holds a free point and links the visitor to it, the setup moves the
 * carried lounger onto that point and links the point to the lounger, and the last task marks the
 * point Dirty and unlinks the visitor. They need that order, since the later two throw without the
 * visitor's link.
 */
#include "Client/Graphs/Buyer/LoungerActionTasks.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/StackModule/SubStacks.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/Generated/GNTags.h"

namespace Client {

int RequireLinkedPoint(std::string_view task, engine::ecs::World& world,
                       engine::ecs::Pool<Link>& links, int visitor) {
    int point = 0;
    // A missing Link and one whose entity is gone give the same error; Has comes first so that Get
    // runs only on a Link that exists.
    if (!links.Has(visitor) || !links.Get(visitor).LinkedEntity.Unpack(&world, point)) {
        ThrowBrokenLink(task, EntityLabel(world, visitor), "has no lounger point");
    }
    return point;
}

void GoToFreeLoungerPointActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _freePoints = &world().Filter<LoungerPoint>().Exc<Hold>().End();
    _moveTargets = &world().GetPool<MoveTarget>();
    _holds = &world().GetPool<Hold>();
    _links = &world().GetPool<Link>();
    _transforms = &world().GetPool<Gannet::TransformRef>();
    _objects = &world().GetPool<Gannet::GameObjectRef>();
}

void GoToFreeLoungerPointActionTask::OnExecute() {
    const int visitor = Owner();
    for (const int point : *_freePoints) {
        // Points of a sun bed row not bought yet stand hidden.
        if (!_objects->Has(point) || !_objects->Get(point).instance->activeInHierarchy()) {
            continue;
        }
        const engine::Transform& place = RequireTransform(typeName(), *_transforms, point);
        MoveTarget& target =
            _moveTargets->Has(visitor) ? _moveTargets->Get(visitor) : _moveTargets->Add(visitor);
        target.position = place.position();
        target.rotation = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
        // Hold takes the point out of what _freePoints asks for, so no other visitor chooses it.
        // The return below matters too: going on would hold further points for one visitor.
        _holds->Add(point);
        Link& link = _links->Has(visitor) ? _links->Get(visitor) : _links->Add(visitor);
        link.LinkedEntity = world().PackEntity(point);
        return;
    }
}

void GoToFreeLoungerPointActionTask::OnUpdate() {
    if (!_moveTargets->Has(Owner())) {
        EndAction(true);
    }
}

void SetupLoungerActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _parents = &world().GetPool<StackParent>();
    _stacks = &world().GetPool<Stack>();
    _loungers = &world().GetPool<Lounger>();
    _notPickable = &world().GetPool<NotPickable>();
    _animations = &world().GetPool<PickupAnimation>();
    _inStacks = &world().GetPool<InStack>();
    _wasPickups = &world().GetPool<WasPickup>();
    _pickupActions = &world().GetPool<PickupAction>();
    _links = &world().GetPool<Link>();
    _points = &world().GetPool<LoungerPoint>();
    _transforms = &world().GetPool<Gannet::TransformRef>();
}

// Goes from the entity's StackParent to its child stack for the lounger tag, and from there to the
// entity with the Stack. The result refers to the component itself, so what TakeLounger erases is
// gone from the visitor's stack.
Stack& SetupLoungerActionTask::GetStack(int entity) const {
    const StackChild* stack =
        _parents->Has(entity)
            ? FirstStackFor(_parents->Get(entity), Gannet::Generated::GNTags::Items__Lounger())
            : nullptr;
    if (!stack) {
        ThrowBrokenLink(typeName(), EntityLabel(world(), entity), "has no lounger stack");
    }
    const int owner =
        RequireLinkedEntity(typeName(), world(), entity, stack->StackObject(), "lounger stack");
    if (!_stacks->Has(owner)) {
        ThrowBrokenLink(typeName(), EntityLabel(world(), owner), "has no Stack");
    }
    return _stacks->Get(owner);
}

// Columns are searched front to back and other items stepped over: with columns {4, 9} and {6},
// where 9 and 6 are loungers, 9 is returned and {4} and {6} remain.
int SetupLoungerActionTask::TakeLounger(Stack& stack) const {
    for (std::vector<StackContent>& column : stack.StacksContent) {
        for (auto entry = column.begin(); entry != column.end(); ++entry) {
            int item = 0;
            if (!entry->StackObject.Unpack(&world(), item)) {
                ThrowBrokenLink(typeName(), "a lounger stack", "holds an item that is gone");
            }
            if (_loungers->Has(item)) {
                // erase invalidates `entry`, so the loop must end here; `item` was filled before.
                column.erase(entry);
                return item;
            }
        }
    }
    return -1;
}

// Ends the lounger's time as a carried item: NotPickable goes on, the stack and pickup marks come
// off. Each is tested first, so a lounger may have only some of them.
void SetupLoungerActionTask::Unpack(int lounger) const {
    if (!_notPickable->Has(lounger)) {
        _notPickable->Add(lounger);
    }
    if (_animations->Has(lounger)) {
        const PickupAnimation& animation = _animations->Get(lounger);
        if (animation.objectAnimator) {
            animation.objectAnimator->SetBool(animation.pickAnimatorParameter, false);
            animation.objectAnimator->SetBool(animation.dropAnimatorParameter, true);
        }
    }
    if (_inStacks->Has(lounger)) {
        _inStacks->Del(lounger);
    }
    if (_wasPickups->Has(lounger)) {
        _wasPickups->Del(lounger);
    }
    if (_pickupActions->Has(lounger)) {
        _pickupActions->Del(lounger);
    }
}

void SetupLoungerActionTask::OnExecute() {
    const int visitor = Owner();
    const int lounger = TakeLounger(GetStack(visitor));
    if (lounger < 0) {
        ThrowBrokenLink(typeName(), EntityLabel(world(), visitor), "carries no lounger");
    }
    Unpack(lounger);
    const int point = RequireLinkedPoint(typeName(), world(), *_links, visitor);
    if (!_points->Has(point)) {
        ThrowBrokenLink(typeName(), EntityLabel(world(), point), "is no lounger point");
    }
    // This is the point's own Link, leading to the lounger; the visitor's Link to the point stays
    // for SetLoungerPointAsDirtyActionTask.
    Link& link = _links->Has(point) ? _links->Get(point) : _links->Add(point);
    link.LinkedEntity = world().PackEntity(lounger);
    engine::Transform& setup = *_points->Get(point).loungerSetupPosition;
    engine::Transform& item = RequireTransform(typeName(), *_transforms, lounger);
    item.SetParent(&setup);
    // Set after SetParent, so the lounger ends in the setup transform's pose whatever pose the
    // attaching left.
    item.SetPosition(setup.position());
    item.SetRotation(setup.rotation());
    EndAction(true);
}

void SetLoungerPointAsDirtyActionTask::Setup(Gannet::IGNContainer& /*container*/) {
    _links = &world().GetPool<Link>();
    _dirty = &world().GetPool<Dirty>();
}

void SetLoungerPointAsDirtyActionTask::OnExecute() {
    const int visitor = Owner();
    const int point = RequireLinkedPoint(typeName(), world(), *_links, visitor);
    if (!_dirty->Has(point)) {
        _dirty->Add(point);
    }
    // The point was found through this Link, so it goes last. The point's Hold stays, which keeps
    // it out of _freePoints.
    _links->Del(visitor);
    EndAction(true);
}

}  // namespace Client
