#pragma once
// Level content: fills its object's stack (a pickup zone's pile, say) with `count` pooled
// `prefab` items when the level starts. They come from the pools at the object's position and
// fly into the stack through the transfer protocol, as a spawner's items do.

#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/IGNWorldsService.h"
#include "Gannet/Pools/GNPrefab.h"
#include "Gannet/Pools/IGNPoolsService.h"

namespace Client {

class StackFillView : public Gannet::GNView {
    GN_TYPE(StackFillView, GNView)
public:
    Gannet::GNPrefab prefab;
    int count = 0;

    static void DescribeInjection(Gannet::GNInjection<StackFillView>& injection) {
        injection.Field(&StackFillView::_poolsService).Field(&StackFillView::_worldsService);
    }
    static void DescribeFields(engine::FieldList<StackFillView>& fields) {
        fields.Field("prefab", &StackFillView::prefab).Field("count", &StackFillView::count);
    }

protected:
    /// Once every view of the scene has made its entity. Throws std::logic_error, which the
    /// engine's error log reports, when the object has no entity with a Stack, a service is
    /// missing, or the pools cannot give the template.
    void PostInit() override;

private:
    Gannet::IGNPoolsService* _poolsService = nullptr;
    Gannet::IGNWorldsService* _worldsService = nullptr;
};

}  // namespace Client
