#pragma once
// The carrying systems' game world with the pay zones' pieces: zones, their markings, buildings
// and the player who pays, built by hand over the game's own Buildings and Workers databases
// (Buildings/Bar costs 30 cash, Buildings/Boat 1100).

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/PayZoneModule/Components/Building.h"
#include "Client/Features/PayZoneModule/Components/PayZone.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Client/Services/BuildingsService.h"
#include "Client/Services/WorkersService.h"

#include <string>
#include <vector>

namespace Client {

class PayZoneTestWorld : public StackTestWorld {
protected:
    explicit PayZoneTestWorld(const Saved& saved = {}) : StackTestWorld(saved) {
        Gannet::IGNContainer& container = *Gannet::GNContextRoot::Container();
        buildings = container.Resolve<BuildingsService>();
        workers = container.Resolve<WorkersService>();
    }

    /// A pay zone for `tag` with a marking child, cooling down for half of 0.1 s.
    Thing Zone(const Gannet::GNTag& tag, std::vector<Gannet::GNTag> lockedBy = {}) {
        const Thing zone = Object("Pay Zone " + tag.Name(), {0.0f, 0.0f, 4.0f});
        engine::GameObject& marking = runtime.graph.CreateObject("Marking");
        marking.transform().SetParent(&zone.object->transform(), false);
        PayZone& settings = world->GetPool<PayZone>().Add(zone.entity);
        settings.gnTag = tag;
        settings.dropCooldown = 0.1f;
        settings.lockedByPayZones = std::move(lockedBy);
        PayZoneGraphic& graphic = world->GetPool<PayZoneGraphic>().Add(zone.entity);
        graphic.graphicTransform = &marking.transform();
        graphic.animTime = 0.1f;
        graphic.targetScale = 1.1f;
        return zone;
    }
    engine::GameObject& Marking(const Thing& zone) {
        return Get<PayZoneGraphic>(zone).graphicTransform->gameObject();
    }
    /// Someone who can stand in zones, at the origin.
    Thing Payer() { return Object("Player"); }
    /// Marks `thing` as made in this frame, as its scene authoring does.
    void Authored(const Thing& thing) { world->GetPool<Client::Init>().Add(thing.entity); }

    /// A point for `worker` at (3, 0, 5), facing +x, whose template is `prefab`.
    Thing WorkerPointFor(const Gannet::GNTag& worker, const Gannet::GNPrefab& prefab) {
        const Thing point = Object("Worker Point", {3.0f, 0.0f, 5.0f});
        point.object->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        WorkerPoint& settings = world->GetPool<WorkerPoint>().Add(point.entity);
        settings.gnTag = worker;
        settings.gnPrefab = prefab;
        return point;
    }
    /// The live workers of that template (a copy's name begins with the template's).
    std::vector<engine::GameObject*> Workers(const std::string& name) {
        std::vector<engine::GameObject*> found;
        auto& objects = world->GetPool<Gannet::GameObjectRef>();
        for (const int entity : world->Filter<Spawned>().Inc<Gannet::GameObjectRef>().End()) {
            engine::GameObject* object = objects.Get(entity).instance;
            if (object && object->activeInHierarchy() && object->name().starts_with(name)) {
                found.push_back(object);
            }
        }
        return found;
    }

    int Cash() { return items->Get(kCash); }
    /// What the wallet lost in each of the next `frames` frames that it lost anything.
    std::vector<int> PaymentsOver(int frames) {
        std::vector<int> payments;
        for (int i = 0; i < frames; ++i) {
            const int before = Cash();
            Frame();
            if (Cash() != before) {
                payments.push_back(before - Cash());
            }
        }
        return payments;
    }

    const Gannet::GNTag& kBar = Gannet::Generated::GNTags::Buildings__Bar();
    const Gannet::GNTag& kBarZone = Gannet::Generated::GNTags::Buildings__BarZone();
    const Gannet::GNTag& kBoat = Gannet::Generated::GNTags::Buildings__Boat();

    BuildingsService* buildings = nullptr;
    WorkersService* workers = nullptr;
};

}  // namespace Client
