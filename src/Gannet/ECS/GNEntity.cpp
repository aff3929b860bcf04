/*
 * Makes one entity for a scene object and ties the two together until the object is destroyed.
 * Init checks the authoring, creates the entity, maps the object to it and adds the reference
 * components, and only then runs the object's setups, which can therefore rely on all of these.
 * OnDestroy takes the mappings away and deletes the entity through its packed handle.
 */
#include "Gannet/ECS/GNEntity.h"

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"
#include "Gannet/ECS/IGNEntitySetup.h"

#include <stdexcept>

namespace Gannet {

namespace {

// Calls `visit` on every descendant active in the hierarchy, depth first; an inactive object
// hides its whole subtree.
template <class Visit>
void ForEachActiveDescendant(engine::GameObject& root, const Visit& visit) {
    // The visitor's result decides whether the walk goes below an object. The root is passed over
    // without a call or an activity test, because the callers handle it themselves.
    root.VisitTree([&](engine::GameObject& object) {
        if (&object == &root) {
            return true;
        }
        if (!object.activeInHierarchy()) {
            return false;
        }
        visit(object);
        return true;
    });
}

}  // namespace

void GNEntity::Init() {
    if (_injected) {
        return;
    }
    if (!_worldsService) {
        throw std::logic_error("entity root '" + gameObject().name() +
                               "' has no worlds service to make its entity in");
    }
    engine::GameObject& object = gameObject();
    engine::CheckObjectAuthoring(object);
    _world = &_worldsService->Default();
    const int entity = _world->NewEntity();
    _packedEntity = _world->PackEntity(entity);

    GNEntityMappingService::AddMapping(object, _packedEntity);
    if (_mapChildren) {
        ForEachActiveDescendant(object, [this](engine::GameObject& descendant) {
            GNEntityMappingService::AddMapping(descendant, _packedEntity);
        });
    }

    _world->GetPool<GameObjectRef>().Add(entity).instance = &object;
    engine::Transform& transform = object.transform();
    TransformRef& transformRef = _world->GetPool<TransformRef>().Add(entity);
    transformRef.instance = &transform;
    transformRef.InitialPosition = transform.position();
    transformRef.InitialRotation = transform.rotation();
    transformRef.InitialScale = transform.localScale();

    // By index: a setup may add components to the object.
    const auto& components = object.components();
    // The size is read again on each pass, so a component that a setup appends gets its own Setup
    // call in this same loop.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* setup = dynamic_cast<IGNEntitySetup*>(components[i].get())) {
            setup->Setup(_world, _packedEntity);
        }
    }
    _injected = true;
}

void GNEntity::CheckAuthoring() const {
    for (const auto& other : gameObject().components()) {
        // The cast also matches classes derived from GNEntity, so a subclass beside a plain
        // GNEntity is refused as well.
        if (other.get() != this && dynamic_cast<const GNEntity*>(other.get())) {
            throw engine::AuthoringError({}, "more than one GNEntity on the object");
        }
    }
}

void GNEntity::OnDestroy() {
    engine::GameObject& object = gameObject();
    GNEntityMappingService::RemoveMapping(object);
    ForEachActiveDescendant(object, [](engine::GameObject& descendant) {
        GNEntityMappingService::RemoveMapping(descendant);
    });
    int entity = 0;
    // Unpack fails when the entity was already deleted or Init never made one, so there is nothing
    // to delete then.
    if (_packedEntity.Unpack(_world, entity)) {
        _world->DelEntity(entity);
    }
}

}  // namespace Gannet
