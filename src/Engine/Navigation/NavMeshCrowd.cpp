// The crowd: agents joining and leaving it, and its step each frame.

#include "Engine/Math/Rotation.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMesh_local.h"
#include "Engine/Scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// A walk ends this close to its end even with a stopping distance of 0: the crowd brakes
// towards the end and would only creep up on it.
constexpr float kArrivalTolerance = 0.02f;
// Below this speed an agent keeps its heading.
constexpr float kTurningSpeed = 0.05f;
constexpr int kFirstCrowdCapacity = 64;

// `closing`: near the end of its walk, where the agent heads straight for it. The avoidance
// keeps an agent its radius away from the mesh's edges, so it would never reach an end on one
// (the nearest point to a destination off the mesh, or out of reach).
//
// No separation: the crowd's separation pushes an agent off every agent within its query range
// (eight radii), standing ones too, and would hold a walker short of an end beside a line of
// people for good. Avoidance parts walkers, and the crowd's collisions keep anyone from
// overlapping.
dtCrowdAgentParams CrowdParams(NavMeshAgent& agent, bool closing = false) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * 8.0f;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (!closing) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    params.userData = &agent;
    return params;
}

void MakeCrowd(NavMeshData& data, int capacity, float maxAgentRadius) {
    data.crowd.reset(dtAllocCrowd());
    if (!data.crowd || !data.crowd->init(capacity, maxAgentRadius, data.mesh.get())) {
        throw std::runtime_error("the navigation crowd cannot be made");
    }
    // Few samples in one round: good enough to part a crowd, cheap for a thousand agents.
    dtObstacleAvoidanceParams avoidance = *data.crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    data.crowd->setObstacleAvoidanceParams(0, &avoidance);
    data.crowdCapacity = capacity;
    data.active.resize(capacity);
}

// Farther than the rounding of a transform's world position.
bool MovedAway(const glm::vec3& position, const glm::vec3& placed) {
    return glm::dot(position - placed, position - placed) > 1e-6f;
}

}  // namespace

std::unique_ptr<NavMeshData> LoadNavMeshData(NavMeshBlob blob) {
    auto data = std::make_unique<NavMeshData>();
    data->mesh.reset(dtAllocNavMesh());
    // Detour keeps the bytes and frees them with the mesh.
    auto* bytes =
        static_cast<unsigned char*>(dtAlloc(static_cast<int>(blob.size()), DT_ALLOC_PERM));
    if (!data->mesh || !bytes) {
        dtFree(bytes);
        throw std::runtime_error("out of memory for the navigation mesh");
    }
    std::memcpy(bytes, blob.data(), blob.size());
    if (dtStatusFailed(data->mesh->init(bytes, static_cast<int>(blob.size()), DT_TILE_FREE_DATA))) {
        dtFree(bytes);
        throw std::runtime_error("Detour refuses the navigation mesh data");
    }
    data->query.reset(dtAllocNavMeshQuery());
    if (!data->query || dtStatusFailed(data->query->init(data->mesh.get(), kQueryNodes))) {
        throw std::runtime_error("out of memory for the navigation queries");
    }
    const dtNavMesh& mesh = *data->mesh;
    data->polygons = mesh.getTile(0)->header->polyCount;
    return data;
}

void NavMesh::SeatAgents() const {
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
    }
    if (!data_) {
        return;
    }
    int capacity = kFirstCrowdCapacity;
    while (capacity < static_cast<int>(agents_.size())) {
        capacity *= 2;
    }
    MakeCrowd(*data_, capacity, settings_.agentRadius * 2.0f);
    for (NavMeshAgent* agent : agents_) {
        Reseat(*agent);
    }
}

bool NavMesh::Seat(NavMeshAgent& agent) const {
    dtPolyRef ref = 0;
    float point[3];
    if (!FindNearestPoly(*data_, agent.transform().position(), kSeatHalfExtents, ref, point)) {
        return false;
    }
    const dtCrowdAgentParams params = CrowdParams(agent);
    agent.crowdIndex_ = data_->crowd->addAgent(point, &params);
    if (agent.crowdIndex_ < 0) {
        return false;
    }
    agent.placed_ = ToVec(point);
    agent.transform().SetPosition(agent.placed_);
    return true;
}

void NavMesh::Reseat(NavMeshAgent& agent) const {
    Unseat(agent);
    if (Seat(agent) && agent.hasPath_ && !agent.stopped_) {
        RequestMove(agent, agent.destination_);
    }
}

void NavMesh::Unseat(NavMeshAgent& agent) const {
    if (agent.crowdIndex_ >= 0) {
        data_->crowd->removeAgent(agent.crowdIndex_);
        agent.crowdIndex_ = -1;
    }
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    agent.mesh_ = this;
    if (dirty_ || !data_) {
        return;  // seated when the mesh is next built
    }
    if (static_cast<int>(agents_.size()) > data_->crowdCapacity) {
        SeatAgents();  // a larger crowd
    } else {
        Seat(agent);
    }
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
    if (data_) {
        Unseat(agent);
    }
    std::erase(agents_, &agent);
    agent.mesh_ = nullptr;
}

int NavMesh::agentCount() const {
    return static_cast<int>(std::count_if(
        agents_.begin(), agents_.end(), [](const NavMeshAgent* a) { return a->crowdIndex_ >= 0; }));
}

bool NavMesh::RequestMove(NavMeshAgent& agent, const glm::vec3& target) const {
    dtPolyRef ref = 0;
    float point[3];
    if (!FindNearestPoly(*data_, target, kReachHalfExtents, ref, point) ||
        !data_->crowd->requestMoveTarget(agent.crowdIndex_, ref, point)) {
        return false;
    }
    agent.destination_ = ToVec(point);
    agent.hasPath_ = true;
    agent.stopped_ = false;
    return true;
}

void NavMesh::Update(float deltaTime) {
    Refresh();
    if (!data_ || !(deltaTime > 0.0f)) {
        return;
    }
    dtCrowd& crowd = *data_->crowd;
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0 && MovedAway(agent->transform().position(), agent->placed_)) {
            Reseat(*agent);  // moved by other code
        }
        // Authored values may change in play (a faster worker): the crowd reads them each step.
        if (agent->crowdIndex_ >= 0) {
            const bool closing =
                agent->hasPath_ && !agent->stopped_ &&
                agent->remainingDistance() < agent->radius * 2.0f + agent->stoppingDistance;
            const dtCrowdAgentParams params = CrowdParams(*agent, closing);
            crowd.updateAgentParameters(agent->crowdIndex_, &params);
        }
    }
    crowd.update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0) {
            Place(*agent, deltaTime);
        }
    }
}

void NavMesh::Place(NavMeshAgent& agent, float deltaTime) const {
    const dtCrowdAgent& walker = *data_->crowd->getAgent(agent.crowdIndex_);
    Transform& transform = agent.transform();
    const glm::vec3 velocity = ToVec(walker.vel);
    const float speed = std::hypot(velocity.x, velocity.z);
    if (speed > kTurningSpeed) {
        const float heading = EulerDegreesFromQuat(transform.rotation()).y;
        const float wanted = glm::degrees(std::atan2(velocity.x, velocity.z));
        const float step = agent.angularSpeed * deltaTime;
        const float turn = std::clamp(WrapDegrees(wanted - heading), -step, step);
        agent.placed_ = ToVec(walker.npos);
        transform.SetPositionAndRotation(agent.placed_,
                                         QuatFromEulerDegrees({0.0f, heading + turn, 0.0f}));
    } else if (ToVec(walker.npos) != agent.placed_) {
        agent.placed_ = ToVec(walker.npos);
        transform.SetPosition(agent.placed_);
    }
    if (!agent.hasPath_ || agent.stopped_) {
        return;
    }
    if (walker.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.hasPath_ = false;
    } else if (walker.targetState == DT_CROWDAGENT_TARGET_VALID &&
               agent.remainingDistance() <= std::max(agent.stoppingDistance, kArrivalTolerance)) {
        agent.end_ = ToVec(walker.corridor.getTarget());
        data_->crowd->resetMoveTarget(agent.crowdIndex_);
        agent.stopped_ = true;
    }
}

void NavMesh::DebugPaths(std::vector<NavMeshDebugData::Path>& out) const {
    std::size_t count = 0;
    for (const NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0 || !agent->hasPath_ || agent->stopped_) {
            continue;
        }
        if (out.size() <= count) {
            out.emplace_back();
        }
        NavMeshDebugData::Path& path = out[count++];
        const dtCrowdAgent& walker = *data_->crowd->getAgent(agent->crowdIndex_);
        path.agent = agent;
        path.corners.assign(1, ToVec(walker.npos));
        for (int i = 0; i < walker.ncorners; ++i) {
            path.corners.push_back(ToVec(&walker.cornerVerts[i * 3]));
        }
    }
    out.resize(count);
}

}  // namespace engine
