/*
 * Passes an agent's requests to its mesh and reads the answers back from the agent's slot on the
 * mesh's crowd. Enabling registers the agent, which is seated at once or when the mesh is next
 * built. Requests that move it refresh the mesh first, because a rebuild can change its slot,
 * while the getters read the crowd as it stands. The two flags hasPath_ and stopped_ tell idle,
 * walking and arrived apart.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMesh_local.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/Transform.h"

#include <glm/geometric.hpp>

namespace engine {

void NavMeshAgent::DescribeFields(FieldList<NavMeshAgent>& fields) {
    fields.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height);
}

void NavMeshAgent::CheckAuthoring() const {
    RequireAbove("speed", speed, 0.0f);
    RequireAtLeast("angularSpeed", angularSpeed, 0.0f);
    RequireAbove("acceleration", acceleration, 0.0f);
    RequireAtLeast("stoppingDistance", stoppingDistance, 0.0f);
    RequireAbove("radius", radius, 0.0f);
    RequireAbove("height", height, 0.0f);
}

void NavMeshAgent::OnEnable() {
    if (NavMesh* mesh = NavMesh::Of(graph())) {
        mesh->AddAgent(*this);
    }
    if (!isOnNavMesh()) {
        destination_ = transform().position();
    }
}

void NavMeshAgent::OnDisable() {
    if (mesh_) {
        mesh_->RemoveAgent(*this);
    }
    // stopped_ may keep its old value, as it only counts while hasPath_ is set.
    hasPath_ = false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!mesh_) {
        return false;
    }
    // Comes before the isOnNavMesh test, since a rebuild may seat the agent or leave it off the
    // mesh.
    mesh_->Refresh();
    return isOnNavMesh() && mesh_->RequestMove(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (isOnNavMesh() && hasPath_ && !stopped_) {
        mesh_->data_->crowd->resetMoveTarget(crowdIndex_);
    }
    hasPath_ = false;
    stopped_ = false;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || !isOnNavMesh()) {
        return 0.0f;
    }
    const glm::vec3 here = transform().position();
    // Arrival cleared the crowd's target, so the distance is taken to the end that Place kept.
    if (stopped_) {
        return glm::distance(here, end_);
    }
    const dtCrowdAgent& walker = *mesh_->data_->crowd->getAgent(crowdIndex_);
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return glm::distance(here, destination_);
    }
    // The crowd keeps the next few corners: past them the rest is counted as the crow flies.
    float distance = 0.0f;
    glm::vec3 from = ToVec(walker.npos);
    for (int i = 0; i < walker.ncorners; ++i) {
        const glm::vec3 corner = ToVec(&walker.cornerVerts[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    // Without the end flag the last corner is not the target: legs of 2 m and 3 m with the target
    // 4 m farther on give 9 m.
    if (walker.ncorners == 0 || !(walker.cornerFlags[walker.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        distance += glm::distance(from, ToVec(walker.corridor.getTarget()));
    }
    return distance;
}

bool NavMeshAgent::pathPending() const {
    if (!hasPath_ || !isOnNavMesh()) {
        return false;
    }
    const unsigned char state = mesh_->data_->crowd->getAgent(crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// stopped_ is enough by itself, because Place may end a walk slightly outside a very small
// stoppingDistance.
bool NavMeshAgent::arrived() const {
    return hasPath_ && (stopped_ || (!pathPending() && remainingDistance() <= stoppingDistance));
}

glm::vec3 NavMeshAgent::velocity() const {
    if (!isOnNavMesh()) {
        return glm::vec3(0.0f);
    }
    return ToVec(mesh_->data_->crowd->getAgent(crowdIndex_)->vel);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!mesh_) {
        return false;
    }
    mesh_->Refresh();
    if (!mesh_->data_) {
        return false;
    }
    dtPolyRef ref = 0;
    float point[3];
    if (!FindNearestPoly(*mesh_->data_, position, kReachHalfExtents, ref, point)) {
        return false;
    }
    // Cleared before Reseat, which would otherwise resume the old walk; the object is moved first
    // too, because Seat starts from its position.
    hasPath_ = false;
    stopped_ = false;
    destination_ = ToVec(point);
    transform().SetPosition(destination_);
    mesh_->Reseat(*this);
    return isOnNavMesh();
}

}  // namespace engine
