#pragma once
// A character's upright capsule that moves by Move: it slides along the solid colliders its
// layer meets, climbs steps up to `stepOffset`, cannot walk up slopes steeper than `slopeLimit`
// and keeps `skinWidth` between itself and what it touches. The object's rotation does not turn
// the capsule. It is a moving collider: trigger zones see it, and queries find it.

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

struct SweepHit;

class CharacterController : public Collider {
public:
    /// Highest step climbed while walking on the ground, in world units.
    float stepOffset = 0.3f;
    /// Gap kept between the capsule and the surfaces it meets.
    float skinWidth = 0.08f;
    /// Steepest slope, in degrees from the horizontal, that can be walked up.
    float slopeLimit = 45.0f;

    float radius() const { return radius_; }
    /// Throws std::invalid_argument for a negative or non-finite radius.
    void SetRadius(float radius);
    /// End to end, caps included.
    float height() const { return height_; }
    /// Throws std::invalid_argument for a negative or non-finite height.
    void SetHeight(float height);

    /// Moves the object by `motion` as far as the world lets it, in a few passes of
    /// collide-and-slide, and returns where the capsule touched something. Then isGrounded(),
    /// velocity() and collisionFlags() describe this move. Throws std::invalid_argument for a
    /// non-finite motion or settings out of range (negative stepOffset or skinWidth, slopeLimit
    /// outside 0..180). A controller out of the world does not move (a warning says so).
    CollisionFlags Move(const glm::vec3& motion);

    /// The last move touched something below the capsule.
    bool isGrounded() const { return HasFlags(flags_, CollisionFlags::Below); }
    /// The last move's displacement over the frame time it took place in.
    const glm::vec3& velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    ColliderShape shape() const override;

    static void DescribeFields(FieldList<CharacterController>& fields);

private:
    // One try at the move, with the capsule's centre at `start`, rising `stepRise` for steps.
    struct Attempt {
        glm::vec3 center{0.0f};
        CollisionFlags flags = CollisionFlags::None;
        // What it came down on, if anything.
        const Collider* landedOn = nullptr;
        // A try with a rise that landed where the capsule cannot stand.
        bool unfit = false;
    };
    Attempt Try(const glm::vec3& start, const glm::vec3& motion, float stepRise) const;
    // Collide-and-slide of `center` along `motion`.
    glm::vec3 Slide(const glm::vec3& center, const glm::vec3& motion, CollisionFlags& flags) const;
    // How far the capsule gets along the unit `direction`, up to `distance`, keeping the skin;
    // what it met goes into `flags` and, when asked for, `hit`.
    float Reach(const glm::vec3& center, const glm::vec3& direction, float distance,
                CollisionFlags& flags, SweepHit* hit) const;
    // Whether the surface just past `point` (touched by the capsule centred at `center`) can
    // be walked on.
    bool WalkableBeyond(const glm::vec3& center, const glm::vec3& point) const;
    static CollisionFlags Classify(const glm::vec3& normal);
    bool Walkable(const glm::vec3& normal) const;
    void CheckSettings() const;

    // Where the last move left the capsule standing on still ground, and that ground as it was
    // then: while neither changes, a move straight down finds the same ground again, and no
    // sweep is needed to know it.
    struct Rest {
        bool valid = false;
        glm::vec3 center{0.0f};
        std::uint32_t ownChange = 0;
        int groundBody = -1;
        int groundId = 0;
        std::uint32_t groundChange = 0;
    };
    // Whether a move by `motion` from `start` would end where it starts, on the same ground.
    bool Resting(const glm::vec3& start, const glm::vec3& motion) const;
    void RememberRest(const Attempt& attempt);

    Rest rest_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    glm::vec3 velocity_{0.0f};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
