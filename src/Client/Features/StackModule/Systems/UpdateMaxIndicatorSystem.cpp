/*
 * Keeps each live marker over the tallest part of its stack. Setup caches the filters and pools;
 * Tick then follows packed handles from marker to stack owner, to the fullest column, to the item
 * at that column's back. A dead handle, a missing stack or an empty column ends the chain for that
 * marker, whose graphic then stays as the last frame left it.
 */
#include "Client/Features/StackModule/Systems/UpdateMaxIndicatorSystem.h"

#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Ecs/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/GameObject.h"

namespace Client {

namespace {

// How far above the top item's centre the marker floats.
constexpr float kMaxIndicatorLift = 2.0f;

}  // namespace

void UpdateMaxIndicatorSystem::Setup(engine::ecs::Systems& systems,
                                     Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _markerFilter =
        &_world->Filter<MaxIndicator>().Inc<Gannet::TransformRef>().Inc<Spawned>().End();
    _cameras = &_world->Filter<CameraRef>().Inc<CameraSettings>().End();
    _markers = &_world->GetPool<MaxIndicator>();
    _stacks = &_world->GetPool<Stack>();
    _moves = &_world->GetPool<StackMove>();
    _cameraRefs = &_world->GetPool<CameraRef>();
    _transforms = &_world->GetPool<Gannet::TransformRef>();
}

void UpdateMaxIndicatorSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int marker : *_markerFilter) {
        const MaxIndicator& indicator = _markers->Get(marker);
        int owner = 0;
        if (!indicator.stackPackedEntity.Unpack(_world, owner) || !_stacks->Has(owner)) {
            continue;
        }
        const auto& columns = _stacks->Get(owner).StacksContent;
        if (columns.empty()) {
            continue;
        }
        const std::vector<StackContent>& fullest =
            columns[Extensions::GetIndexWithMaxCount(columns)];
        int top = 0;
        // With all columns empty the fullest one is empty too, so this test has to come before
        // back() is read.
        if (fullest.empty() || !fullest.back().StackObject.Unpack(_world, top)) {
            continue;
        }
        // The authoring checked the graphic is set.
        engine::GameObject& graphic = indicator.graphic->gameObject();
        // An item that still has StackMove gives no settled height, so placement is skipped along
        // with the graphic.
        if (_moves->Has(top)) {
            graphic.SetActive(false);
            continue;
        }
        graphic.SetActive(true);
        engine::Transform& transform =
            RequireTransform("UpdateMaxIndicatorSystem", *_transforms, marker);
        // Parenting comes before SetLocalPosition below, because that position is measured from
        // the new parent.
        transform.SetParent(&RequireTransform("UpdateMaxIndicatorSystem", *_transforms, owner),
                            true);
        // A top item at local height 1.5 puts the marker at 3.5, centred on the owner.
        const float topHeight =
            RequireTransform("UpdateMaxIndicatorSystem", *_transforms, top).localPosition().y;
        transform.SetLocalPosition({0.0f, topHeight + kMaxIndicatorLift, 0.0f});
        // Every camera overwrites the rotation, so with several the last one visited decides.
        for (const int camera : *_cameras) {
            const engine::Camera* view = _cameraRefs->Get(camera).instance;
            if (view) {
                indicator.graphic->SetRotation(
                    engine::LookRotation(view->gameObject().transform().forward()));
            }
        }
    }
}

}  // namespace Client
