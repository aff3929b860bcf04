#pragma once
// A world for the notification systems: the counters' test world (the game's context root and
// pipelines, counters built by hand) with requesters, a camera and a look at the bubbles the
// pools hand out.

#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/CameraModule/Components/CameraRef.h"
#include "Client/Features/CameraModule/Components/CameraSettings.h"
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"
#include "Client/Features/NotificationModule/Components/NotificationRequests.h"
#include "Client/Features/NotificationModule/Components/Notifications.h"
#include "Engine/Render/Camera.h"
#include "Gannet/Generated/GNPrefabs.h"
#include "Gannet/Pools/GNSplitPoolService.h"

#include <string>

namespace Client {

class NotificationTestWorld : public CounterTestWorld {
protected:
    using Prefabs = Gannet::Generated::GNPrefabs;

    /// Something standing at `position` that may ask for bubbles.
    Thing Requester(const glm::vec3& position = {0.0f, 0.0f, 3.0f}) {
        return Object("Requester", position);
    }
    /// A visitor (a Buyer) at `position`.
    Thing Shopper(const glm::vec3& position = {0.0f, 0.0f, 3.0f}) {
        const Thing visitor = Object("Visitor", position);
        world->GetPool<Buyer>().Add(visitor.entity);
        return visitor;
    }
    /// A camera looking down at the beach from the south-east.
    Thing Camera() {
        const Thing camera = Object("Camera", {6.0f, 10.0f, -8.0f});
        camera.object->transform().SetEulerAngles({45.0f, -30.0f, 0.0f});
        world->GetPool<CameraRef>().Add(camera.entity).instance =
            &camera.object->AddComponent<engine::Camera>();
        world->GetPool<CameraSettings>().Add(camera.entity);
        return camera;
    }

    /// The live bubble shown for `requester`, or -1.
    int BubbleOf(const Thing& requester) {
        int bubble = -1;
        if (!Has<RequestedNotification>(requester) ||
            !Get<RequestedNotification>(requester).spawnedNotificationPackedEntity.Unpack(world,
                                                                                          bubble)) {
            return -1;
        }
        return bubble;
    }
    engine::Transform& TransformOf(int entity) {
        return *world->GetPool<Gannet::TransformRef>().Get(entity).instance;
    }
    /// The text a text bubble shows, or the number a counter bubble shows.
    std::string Shown(int bubble) {
        if (world->GetPool<TextNotification>().Has(bubble)) {
            return world->GetPool<TextNotification>().Get(bubble).notificationText->text;
        }
        return world->GetPool<CounterNotification>().Get(bubble).counterText->text;
    }
    int Idle(const Gannet::GNPrefab& prefab) {
        auto& pools = dynamic_cast<Gannet::GNSplitPoolService&>(
            *Gannet::GNContextRoot::Container()->Resolve<Gannet::IGNPoolsService>());
        return pools.IdleCount(prefab);
    }
    void RequestText(const Thing& requester, const std::string& text) {
        world->GetPool<RequestTextNotification>().Add(requester.entity).notificationText = text;
    }
    void RequestCounter(const Thing& requester, int counter,
                        const std::string& icon = "sprites/Icons/BarFood") {
        RequestCounterNotification& request =
            world->GetPool<RequestCounterNotification>().Add(requester.entity);
        request.counterIcon.key = icon;
        request.counter = counter;
    }
};

}  // namespace Client
