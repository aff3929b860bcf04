/*
 * Finds a beach's castle container, checks listed handles for the castle systems and scales castle
 * animators through one float parameter, Multiplier. Nothing here remembers which castles were
 * stretched, so a caller that stretches one has to set it back itself.
 */
#include "Client/Features/CastleFeature/CastleRules.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Engine/Animation/Animator.h"

namespace Client {

CastleRules::CastleRules(engine::ecs::World& world, std::string_view system)
    : world_(&world),
      system_(system),
      containers_(&world.GetPool<CastleContainer>()),
      animators_(&world.GetPool<AnimatorRef>()) {}

CastleContainer& CastleRules::ContainerOf(int beach, const Beach& settings) const {
    const int container = RequireLinkedEntity(system_, *world_, beach,
                                              settings.castleContainerObject, "castle container");
    if (!containers_->Has(container)) {
        ThrowBrokenLink(system_, EntityLabel(*world_, beach),
                        "names a castle container with no CastleContainer");
    }
    return containers_->Get(container);
}

int CastleRules::Alive(int owner, engine::ecs::PackedEntity handle, std::string_view role) const {
    return RequireAlive(system_, *world_, owner, handle, role);
}

void CastleRules::Stretch(int castle, float seconds) const {
    // Castles without an animator are left alone, and a zero or negative duration is skipped
    // because the length is divided by it. A state 3 seconds long stretched to 6 gives 3 / 6 =
    // 0.5.
    if (animators_->Has(castle) && seconds > 0.0f) {
        engine::Animator& animator = *animators_->Get(castle).instance;
        animator.SetFloat(AnimatorHashStrings::Multiplier,
                          animator.GetCurrentAnimatorStateInfo(0).length / seconds);
    }
}

void CastleRules::Unstretch(int castle) const {
    if (animators_->Has(castle)) {
        animators_->Get(castle).instance->SetFloat(AnimatorHashStrings::Multiplier, 1.0f);
    }
}

}  // namespace Client
