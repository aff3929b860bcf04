#pragma once
// Private to the physics module: Bullet shapes that can be resized in place, so that a collider
// whose size changes (a pickup radius set every step, a scaled object) keeps its collision
// object, its broadphase entry and its contact manifolds.

#include "Engine/Physics/Bullet_local.h"

#include <algorithm>

namespace engine {

/// A box whose half extents are set directly (margin included, as Bullet's boxes are).
class ResizableBox : public btBoxShape {
public:
    ResizableBox() : btBoxShape(btVector3(0.5f, 0.5f, 0.5f)) {}

    void Resize(const btVector3& halfExtents) {
        // A thin box gets a thinner margin, as btBoxShape's own constructor does.
        const btScalar margin = std::min(kDefaultMargin, halfExtents[halfExtents.minAxis()] * 0.1f);
        m_collisionMargin = margin;
        m_implicitShapeDimensions = halfExtents - btVector3(margin, margin, margin);
    }

private:
    static constexpr btScalar kDefaultMargin = 0.04f;
};

/// A capsule along its local Y axis whose radius and cylinder half height are set directly.
class ResizableCapsule : public btCapsuleShape {
public:
    ResizableCapsule() : btCapsuleShape(0.5f, 1.0f) {}

    void Resize(btScalar radius, btScalar halfHeight) {
        // The whole radius is the capsule's margin.
        m_implicitShapeDimensions.setValue(radius, halfHeight, radius);
        m_collisionMargin = radius;
    }
};

}  // namespace engine
