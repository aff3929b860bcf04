/*
 * Turns local position, rotation and scale into world matrices and back, and answers questions
 * about the tree of parents and children. Setters write only the local values and mark the subtree
 * dirty; the world getters and conversions first bring the cache up to date, computing dirty
 * ancestors before the transform itself. The world setters convert their argument through the
 * parent's world values, so they may refresh the parent's cache on the way. The rule that ties
 * these together is that everything below a dirty transform is dirty too, and so everything above
 * a clean one is clean.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Scales smaller than this invert to 0, so a flattened object maps world points onto its plane
// instead of to infinity.
constexpr float kTinyScale = 1e-8f;

// Takes the magnitude, so a negative (mirroring) scale inverts as usual: -2 gives -0.5, while 0
// gives 0.
float SafeInverse(float scale) {
    return std::abs(scale) > kTinyScale ? 1.0f / scale : 0.0f;
}

glm::mat4 TranslationRotationScale(const glm::vec3& position, const glm::quat& rotation,
                                   const glm::vec3& scale) {
    // The columns of the rotation are the object's own axes, so scaling each column gives R * S: a
    // point is scaled first, then rotated, and last moved by column 3.
    glm::mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

// The inverse of TranslationRotationScale without a general matrix inverse: S^-1 * R^T * T^-1.
glm::mat4 InverseTranslationRotationScale(const glm::vec3& position, const glm::quat& rotation,
                                          const glm::vec3& scale) {
    const glm::mat3 rotationTransposed = glm::transpose(glm::mat3_cast(rotation));
    const glm::vec3 inverseScale(SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z));
    glm::mat3 linear;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // S^-1 stands on the left of the product, so it scales rows, not columns. glm indexes
            // the column first.
            linear[column][row] = inverseScale[row] * rotationTransposed[column][row];
        }
    }
    glm::mat4 m(linear);
    // The translation has to pass through the inverse rotation and scale as well. With position x
    // = 10, scale 2 and no rotation, linear is 0.5 and the offset -5, so world x = 14 gives 7 - 5
    // = 2.
    m[3] = glm::vec4(-(linear * position), 1.0f);
    return m;
}

// Moves one item and shifts those between by one place, keeping their order. In A B C D, moving 0
// to 2 gives B C A D, and moving 2 to 0 gives C A B D. Both indices must lie within the list;
// equal ones change nothing.
template <class T>
void MoveToIndex(std::vector<T>& items, std::size_t from, std::size_t to) {
    const auto first = items.begin();
    if (from < to) {
        std::rotate(first + static_cast<long>(from), first + static_cast<long>(from) + 1,
                    first + static_cast<long>(to) + 1);
    } else if (to < from) {
        std::rotate(first + static_cast<long>(to), first + static_cast<long>(from),
                    first + static_cast<long>(from) + 1);
    }
}

// Returns the size of the list when the item is not in it, so callers pass an item they know to be
// there.
template <class T>
int IndexOf(const std::vector<T>& items, const T& item) {
    return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
}

// Searches depth first, one name per level: "arm/hand" looks for a child "arm", then for "hand"
// under it. Names match whole, and the first match in sibling order wins.
const Transform* FindPath(const Transform& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const Transform* child : from.children()) {
        if (child->gameObject().name() != name) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // Several children may share a name: keep looking under the next one on a miss.
        if (const Transform* found = FindPath(*child, path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

// Hierarchy.

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject_->graph().Reparent(*this, parent, worldPositionStays);
}

// A child is looked up among its parent's transforms, a root among its scene's game objects. An
// object with neither parent nor scene has no siblings and reports 0.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        return IndexOf(parent_->children_, const_cast<Transform*>(this));
    }
    if (gameObject_->attached()) {
        return IndexOf(SceneGraph::RootsOf(*gameObject_->scene()), gameObject_);
    }
    return 0;
}

// The index is that after the move and is clamped: among four siblings -1 means 0 and 9 means 3.
// The lambda is generic because a parent lists transforms while a scene lists game objects. The
// clamp needs a list that is not empty, which holds as the list contains this object.
void Transform::SetSiblingIndex(int index) {
    const auto place = [&](auto& siblings, auto* self) {
        const int last = static_cast<int>(siblings.size()) - 1;
        const int target = std::clamp(index, 0, last);
        MoveToIndex(siblings, static_cast<std::size_t>(IndexOf(siblings, self)),
                    static_cast<std::size_t>(target));
    };
    if (parent_) {
        place(parent_->children_, this);
    } else if (gameObject_->attached()) {
        place(SceneGraph::RootsOf(*gameObject_->scene()), gameObject_);
    }
    // The graph is told even if the index stayed the same or there was no list to reorder.
    gameObject_->graph().HierarchyChanged();
}

// The search starts at the children, so this transform's own name is not part of the path.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    return const_cast<Transform*>(FindPath(*this, path));
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) {
        top = top->parent_;
    }
    return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Local values.

glm::vec3 Transform::localEulerAngles() const {
    return EulerDegreesFromQuat(localRotation_);
}

// Setting the value a transform already has changes nothing: a pose held still, set again each
// frame, neither walks the tree below nor moves its colliders again.
void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == localPosition_) {
        return;
    }
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Normalized before the comparison, as the stored rotation is: (2, 0, 0, 0) equals a stored
    // identity and changes nothing. The negated quaternion is the same rotation but counts as a
    // change.
    const glm::quat normalized = glm::normalize(rotation);
    if (normalized == localRotation_) {
        return;
    }
    localRotation_ = normalized;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == localScale_) {
        return;
    }
    localScale_ = scale;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuatFromEulerDegrees(degrees));
}

// World values.

glm::vec3 Transform::position() const {
    UpdateWorld();
    return glm::vec3(localToWorld_[3]);
}

glm::quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    UpdateWorld();
    // Undo the world rotation; what is left on the diagonal is the scale along each own axis.
    const glm::mat3 scaled =
        glm::mat3_cast(glm::inverse(worldRotation_)) * glm::mat3(localToWorld_);
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

glm::vec3 Transform::eulerAngles() const {
    return EulerDegreesFromQuat(rotation());
}

// The parent's inverse matrix turns the world point into a local one. Unlike the local setters,
// this and SetRotation mark the subtree without comparing with the old value.
void Transform::SetPosition(const glm::vec3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkWorldDirty();
}

void Transform::SetRotation(const glm::quat& rotation) {
    const glm::quat world = glm::normalize(rotation);
    // The world rotation is parent * local, so the local one is the parent's inverse * world, in
    // that order.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
    MarkWorldDirty();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuatFromEulerDegrees(degrees));
}

// Either order gives the same result, since both local values depend on the parent alone. The
// second call finds this transform already dirty, so it does not walk the subtree again.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::forward() const {
    return rotation() * kForward;
}
glm::vec3 Transform::right() const {
    return rotation() * kRight;
}
glm::vec3 Transform::up() const {
    return rotation() * kUp;
}

// Both `target` and the direction are in world space, so the result goes through SetRotation, not
// the local setter.
void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // Looking at its own position has no direction: keep the rotation.
    if (glm::dot(direction, direction) == 0.0f) {
        return;
    }
    SetRotation(LookRotation(direction, worldUp));
}

// The reference is to the cache itself: a later change followed by a world read alters the matrix
// behind it. Copy it to keep an old value.
const glm::mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    UpdateWorld();
    return worldToLocal_;
}

// Conversions.

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    UpdateWorld();
    return glm::vec3(localToWorld_ * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    UpdateWorld();
    return glm::vec3(worldToLocal_ * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    UpdateWorld();
    // The 3x3 part leaves out the translation, so a vector is the same wherever the object stands.
    return glm::mat3(localToWorld_) * vector;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    UpdateWorld();
    return glm::mat3(worldToLocal_) * vector;
}

// Cache.

void Transform::MarkWorldDirty() {
    gameObject_->VisitTree([](GameObject& object) {
        Transform& transform = object.transform_;
        // Set before the dirty check, so that a transform that is already dirty is flagged again
        // after a reader cleared it.
        transform.hasChanged_ = true;
        if (transform.worldDirty_) {
            return false;
        }
        transform.worldDirty_ = true;
        return true;
    });
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) {
        return;
    }
    // Every dirty ancestor is computed first, from the topmost down: gathered by a loop (a dirty
    // transform's ancestors up to the first clean one), as the tree may be deeper than a stack.
    std::vector<const Transform*>& chain = gameObject_->graph_->worldChain_;
    for (const Transform* t = this; t && t->worldDirty_; t = t->parent_) {
        chain.push_back(t);
    }
    // The topmost ancestor was pushed last and so comes off first: for a dirty A > B > C, C
    // gathers C, B, A and computes A, B, C. The loop leaves the graph's shared buffer empty, which
    // the next call relies on.
    while (!chain.empty()) {
        chain.back()->ComputeWorld();
        chain.pop_back();
    }
}

// The parent must be clean already, as its cached members are read directly, without UpdateWorld.
void Transform::ComputeWorld() const {
    const glm::mat4 local = TranslationRotationScale(localPosition_, localRotation_, localScale_);
    const glm::mat4 localInverse =
        InverseTranslationRotationScale(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorld_ * local;
        // The inverse of a product reverses its order: (parent * local)^-1 is local^-1 *
        // parent^-1.
        worldToLocal_ = localInverse * parent_->worldToLocal_;
        // The rotation is carried beside the matrix, which also holds scale and skew. Normalizing
        // at each level keeps rounding errors from growing down a deep tree.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        localToWorld_ = local;
        worldToLocal_ = localInverse;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

// `rotation` must have unit length, as a root stores it unchanged. The parent must already be the
// one the pose is meant for.
void Transform::SetWorldPose(const glm::vec3& position, const glm::quat& rotation,
                             const glm::vec3& scale) {
    if (!parent_) {
        localPosition_ = position;
        localRotation_ = rotation;
        localScale_ = scale;
    } else {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * rotation);
        // Exact without skew; under a flattened parent the own scale of that axis is kept.
        const glm::vec3 parentScale = parent_->lossyScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(parentScale[axis]) > kTinyScale) {
                // World scale 6 under a parent scaled by 2 gives a local scale of 3.
                localScale_[axis] = scale[axis] / parentScale[axis];
            }
        }
    }
    MarkWorldDirty();
}

}  // namespace engine
