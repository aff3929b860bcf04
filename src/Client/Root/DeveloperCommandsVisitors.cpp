// The visitors' part of the developer commands: the SpawnVisitor command and the "visitors" and
// "queues" sections of the state report.

#include "Client/Features/BuyerModule/Components/BuyerMarks.h"
#include "Client/Features/BuyerModule/Components/Link.h"
#include "Client/Features/BuyerModule/Components/MoveTarget.h"
#include "Client/Features/BuyerModule/Components/SpawnPoint.h"
#include "Client/Features/BuyerModule/Components/Targets.h"
#include "Client/Features/BuyerModule/Components/Wait.h"
#include "Client/Features/BuyerModule/Components/Walk.h"
#include "Client/Features/DestroyModule/Components/Destroy.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/IssueZoneModule/Components/GettingZone.h"
#include "Client/Features/IssueZoneModule/Components/IssueZone.h"
#include "Client/Root/CommandArguments.h"
#include "Client/Root/DeveloperCommands.h"
#include "Engine/App/Runtime.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNEntityMappingService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Client {

namespace {

// An inclusive limit: 1000 is accepted and 1001 refused.
constexpr int kMostVisitorsOrdered = 1000;

}  // namespace

// Orders visitors from the console and reports where they are. The four filters cached here feed
// the rest: SpawnVisitor walks the spawn points, Visitors combines visitors, queues and counter
// zones into totals, and Queues describes each line. They are set before the callbacks are
// registered, as those dereference them unchecked. Visitors already marked with Destroy are
// filtered out, so they drop out of the count at once.
void DeveloperCommands::RegisterVisitors() {
    visitors_ = &world_.Filter<Buyer>().Inc<Spawned>().Exc<Client::Destroy>().End();
    spawnPoints_ = &world_.Filter<SpawnPoint>().End();
    queues_ = &world_.Filter<GettingZone>().Inc<Gannet::GameObjectRef>().End();
    counterZones_ = &world_.Filter<IssueZone>().End();
    runtime_.console.Register("SpawnVisitor", "[COUNT]", [this](std::span<const std::string> args) {
        return SpawnVisitor(args);
    });
    runtime_.state.Set("visitors", [this] { return Visitors(); });
    runtime_.state.Set("queues", [this] { return Queues(); });
}

// The callbacks hold this object, so all three must be gone before it is destroyed.
void DeveloperCommands::UnregisterVisitors() {
    runtime_.console.Unregister("SpawnVisitor");
    runtime_.state.Remove("visitors");
    runtime_.state.Remove("queues");
}

// Markers, as the spawn timer leaves them: the next fixed step turns each into a visitor at its
// point, for as long as the pool gives one.
std::string DeveloperCommands::SpawnVisitor(std::span<const std::string> args) const {
    // The argument is optional: none means one visitor, and the shared check is called only for
    // two or more, to raise its usual error.
    if (args.size() > 1) {
        ExpectArguments(args, 1);
    }
    const int count = args.empty() ? 1 : WholeNumber(args[0], "COUNT");
    if (count < 1 || count > kMostVisitorsOrdered) {
        throw engine::ConsoleError("COUNT must be between 1 and " +
                                   std::to_string(kMostVisitorsOrdered) + ", got " +
                                   std::to_string(count));
    }
    const int points = spawnPoints_->GetEntitiesCount();
    // Besides giving a clear message, this keeps the loop below finite: with no points the inner
    // loop would never run and ordered would stay at 0.
    if (points == 0) {
        throw engine::ConsoleError("the scene has no spawn point");
    }
    auto& markers = world_.GetPool<SpawnMarker>();
    auto& links = world_.GetPool<Link>();
    int ordered = 0;
    // Deals the markers out in rounds over the spawn points. Five visitors at two points go 3 and
    // 2: two full rounds, then one more at the first point before the break.
    while (ordered < count) {
        for (const int point : *spawnPoints_) {
            if (ordered == count) {
                break;
            }
            // A marker gets SpawnMarker and Link but no SpawnPoint, so the entities made here do
            // not join the filter being walked.
            const int marker = world_.NewEntity();
            markers.Add(marker);
            links.Add(marker).LinkedEntity = world_.PackEntity(point);
            ++ordered;
        }
    }
    return "ordered " + std::to_string(count) + " visitors at " + std::to_string(points) +
           " spawn points";
}

// Returns the entity at the head of a queue that serves a counter, or -1 when no counter uses the
// queue, the line is empty, or the head no longer unpacks. Callers must test for >= 0, since 0 is
// a valid entity.
int DeveloperCommands::FirstInCounterLine(int queue) const {
    auto& zones = world_.GetPool<IssueZone>();
    auto& lines = world_.GetPool<GettingZone>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    const engine::GameObject* queueObject = objects.Get(queue).instance;
    for (const int counter : *counterZones_) {
        // A counter names its queue by scene object, so the two are matched by object pointer. The
        // empty test also guards the front() call below.
        if (zones.Get(counter).gettingObject != queueObject || lines.Get(queue).Queue.empty()) {
            continue;
        }
        int first = 0;
        // The first matching counter settles the answer; a head that is gone yields -1 without
        // trying further counters.
        return lines.Get(queue).Queue.front().Unpack(&world_, first) ? first : -1;
    }
    return -1;
}

// Counts from two sides: the queues give who is in line and who is being served, the visitors' own
// components give the rest. The groups overlap, so they do not add up to "count": a visitor on a
// lounger is also counted under "loungers".
nlohmann::json DeveloperCommands::Visitors() const {
    auto& moveTargets = world_.GetPool<MoveTarget>();
    auto& lines = world_.GetPool<GettingZone>();
    int queuing = 0;
    int beingServed = 0;
    for (const int queue : *queues_) {
        // Sums every queue, with or without a counter, and includes those at the head; the ones
        // being served are subtracted in the result.
        queuing += static_cast<int>(lines.Get(queue).Queue.size());
        const int first = FirstInCounterLine(queue);
        // A head of the line with no MoveTarget has stopped walking and counts as being served;
        // one still on its way stays among the queuing.
        if (first >= 0 && !moveTargets.Has(first)) {
            ++beingServed;
        }
    }
    auto& bar = world_.GetPool<BarTarget>();
    auto& loungers = world_.GetPool<LoungerTarget>();
    auto& beach = world_.GetPool<BeachTarget>();
    auto& walks = world_.GetPool<Walk>();
    auto& links = world_.GetPool<Link>();
    auto& waits = world_.GetPool<Wait>();
    int atBar = 0;
    int atLoungers = 0;
    int atBeach = 0;
    int onBeach = 0;
    int onLounger = 0;
    int leaving = 0;
    for (const int visitor : *visitors_) {
        atBar += bar.Has(visitor) ? 1 : 0;
        // Either component counts, and a visitor with both counts once, because || is evaluated
        // before the ?:.
        atLoungers += loungers.Has(visitor) || links.Has(visitor) ? 1 : 0;
        atBeach += beach.Has(visitor) ? 1 : 0;
        onBeach += walks.Has(visitor) ? 1 : 0;
        // A link alone is not enough: while a MoveTarget is present the visitor is still walking
        // and is counted only under "loungers".
        onLounger += links.Has(visitor) && !moveTargets.Has(visitor) ? 1 : 0;
        // Bound for nowhere but walking: on its way out.
        const bool bound = bar.Has(visitor) || loungers.Has(visitor) || beach.Has(visitor) ||
                           links.Has(visitor) || waits.Has(visitor);
        // Wait is part of bound, so a visitor that is waiting is not taken for one leaving, even
        // while it moves.
        leaving += !bound && moveTargets.Has(visitor) ? 1 : 0;
    }
    // With lines of 4 and 3 and one head being served, queuing is 7 - 1 = 6 and beingServed is 1.
    return {{"count", visitors_->GetEntitiesCount()},
            {"bar", atBar},
            {"loungers", atLoungers},
            {"beach", atBeach},
            {"queuing", queuing - beingServed},
            {"beingServed", beingServed},
            {"onBeach", onBeach},
            {"onLounger", onLounger},
            {"leaving", leaving}};
}

// Gives one entry per queue, including empty ones. Start and firstAt stay null when there is no
// queue point or no head with a transform.
nlohmann::json DeveloperCommands::Queues() const {
    auto& lines = world_.GetPool<GettingZone>();
    auto& objects = world_.GetPool<Gannet::GameObjectRef>();
    auto& transforms = world_.GetPool<Gannet::TransformRef>();
    nlohmann::json report = nlohmann::json::array();
    for (const int queue : *queues_) {
        const GettingZone& line = lines.Get(queue);
        const engine::GameObject* object = objects.Get(queue).instance;
        // Where the line starts, and where its first visitor stands: a first that never reaches
        // its place holds the whole line.
        nlohmann::json start = nullptr;
        if (line.firstQueuePoint) {
            const glm::vec3 at = line.firstQueuePoint->position();
            start = {at.x, at.y, at.z};
        }
        nlohmann::json firstAt = nullptr;
        int first = 0;
        // The order of the tests matters: front() needs a non-empty line, and Unpack must fill in
        // first before the transform pool is asked about it.
        if (!line.Queue.empty() && line.Queue.front().Unpack(&world_, first) &&
            transforms.Has(first) && transforms.Get(first).instance) {
            const glm::vec3 at = transforms.Get(first).instance->position();
            firstAt = {at.x, at.y, at.z};
        }
        // The length counts the stored entries, so one whose visitor no longer unpacks is still
        // included.
        report.push_back({{"name", object ? object->name() : std::string()},
                          {"length", line.Queue.size()},
                          {"maxQueueCount", line.maxQueueCount},
                          {"start", std::move(start)},
                          {"firstAt", std::move(firstAt)}});
    }
    return report;
}

}  // namespace Client
