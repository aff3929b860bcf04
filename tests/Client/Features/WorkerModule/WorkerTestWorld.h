#pragma once
// The counters' game world with workers on duty, the loungers and trash they collect, and the
// places they unload at, built by hand: a lounger counter whose stock is at (-2, 0, 0), and a
// recycler whose first input takes cash, at (10, 0, -2), and second takes trash, at (10, 0, 2)
// (both drop zones holding 10); bins are made on demand.

#include "Client/ECS/Components/Marks.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/DropModule/Components/DropZone.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/InteractionZoneModule/Components/InteractionZone.h"
#include "Client/Features/IssueZoneModule/CounterTestWorld.h"
#include "Client/Features/LoungersModule/Components/LoungerMarks.h"
#include "Client/Features/TrashModule/Components/TrashDrop.h"
#include "Client/Features/WorkerModule/Components/Worker.h"
#include "Support/ExpectNear.h"

namespace Client {

class WorkerTestWorld : public CounterTestWorld {
protected:
    WorkerTestWorld() : counter(MakeCounter(kLounger, true)) {
        world->GetPool<LoungersIssueZone>().Add(counter.zone.entity);

        const Thing cashInput = Input(kCash, {10.0f, 0.0f, -2.0f});
        trashInput = Input(kTrash, {10.0f, 0.0f, 2.0f});
        const Thing output = Carrier(1, -1, false, {12.0f, 0.0f, 0.0f});
        const Thing recycler = Object("Recycler", {11.0f, 0.0f, 0.0f});
        GeneratorZone zone;
        zone.generateItemTag = kCash;
        zone.craftTime = 1.0f;
        zone.spawnTransforms = {&recycler.object->transform()};
        zone.pickupStacks = {{1, cashInput.object}, {1, trashInput.object}};
        zone.dropZoneObject = output.object;
        GeneratorZone::Init(zone);
        world->GetPool<GeneratorZone>().Add(recycler.entity) = zone;
    }

    /// A worker of role Role on duty at the origin, whose stack holds `capacity` items (-1: any
    /// number) and already carries `carried`.
    template <class Role>
    Thing OnDuty(int capacity, int carried = 0) {
        const Thing worker = Carrier(1, capacity);
        world->GetPool<Worker>().Add(worker.entity);
        world->GetPool<Role>().Add(worker.entity);
        world->GetPool<Work>().Add(worker.entity);
        world->GetPool<Spawned>().Add(worker.entity);
        for (int i = 0; i < carried; ++i) {
            Columns(worker)[0].emplace_back(Object("Carried").handle, glm::vec3(0.0f));
        }
        return worker;
    }
    /// A lounger lying free at `position`.
    Thing FreeLounger(const glm::vec3& position) {
        const Thing lounger = Item(kLounger, 0.1f, position);
        world->GetPool<Lounger>().Add(lounger.entity);
        return lounger;
    }
    /// Trash a visitor threw down for the cleaners at `position`.
    Thing ThrownTrash(const glm::vec3& position) {
        const Thing trash = Item(kTrash, 0.1f, position);
        world->GetPool<Client::Trash>().Add(trash.entity);
        world->GetPool<Thrown>().Add(trash.entity);
        world->GetPool<CanBePickedUpByBot>().Add(trash.entity);
        return trash;
    }
    /// A bin at `position`: a drop zone that takes trash from whoever carries one of `admits`.
    Thing Bin(const glm::vec3& position, const std::vector<Gannet::GNTag>& admits) {
        const Thing bin = Carrier(1, -1, false, position);
        world->GetPool<DropZone>().Add(bin.entity).dropItemTags = {kTrash};
        world->GetPool<InteractionZone>().Add(bin.entity).canInteractTags = admits;
        return bin;
    }
    /// The recycler's trash input filled up to its capacity.
    void FillTrashInput() {
        Stack& input = Get<Stack>(trashInput);
        while (Extensions::CountValue(input.StacksContent) < input.maxObjStackCount) {
            input.StacksContent[0].emplace_back(Object("Waiting Trash").handle, glm::vec3(0.0f));
        }
    }

    /// Where `worker` was sent; fails the test when it was sent nowhere.
    glm::vec3 Destination(const Thing& worker) {
        if (!Has<MoveTarget>(worker)) {
            ADD_FAILURE() << "the worker was sent nowhere";
            return glm::vec3(0.0f);
        }
        return Get<MoveTarget>(worker).position;
    }

    Counter counter;
    Thing trashInput;

private:
    /// A generator's input stack that takes items tagged `tag`.
    Thing Input(const Gannet::GNTag& tag, const glm::vec3& position) {
        const Thing input = Carrier(1, 10, false, position);
        world->GetPool<DropZone>().Add(input.entity).dropItemTags = {tag};
        return input;
    }
};

}  // namespace Client
