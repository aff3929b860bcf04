#pragma once
// A queue: the visitors waiting in line, first in line first, and where they stand. A visitor
// joins by appending its handle, adding Wait to itself and UpdateQueue to the queue; the counter
// it waits for takes it out again.

#include "Engine/Ecs/PackedEntity.h"
#include "Engine/Scene/Transform.h"

#include <vector>

namespace Client {

struct GettingZone {
    /// Where the first in line stands, facing along the point's forward; the others stand
    /// behind, one after another.
    engine::Transform* firstQueuePoint = nullptr;
    /// The most visitors the line takes; the visitors check it before they join.
    int maxQueueCount = 0;
    /// Never authored; empty at first.
    std::vector<engine::ecs::PackedEntity> Queue;

    static void Init(GettingZone& zone) { zone.Queue.clear(); }

    static void DescribeFields(auto& fields) {
        fields.Field("firstQueuePoint", &GettingZone::firstQueuePoint)
            .Field("maxQueueCount", &GettingZone::maxQueueCount);
    }
};

/// The queue's places are to be laid out again (somebody joined or left).
struct UpdateQueue {};

}  // namespace Client
