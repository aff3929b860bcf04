/*
 * Decides for each pair of beach and tool owner whether the owner's tool should be working, and
 * applies the answer to the tool, the owner, the animator and the model together. Tick combines
 * the beach's Dirty mark with what lies in the tool's zone, and SetActive then adds the lounger
 * rule. CanDisable stands between the wish and the change, using the tool's delayTimer so that a
 * short gap between hills does not switch the tool off.
 */
#include "Client/Features/BeachModule/Systems/CleaningToolActivationSystem.h"

#include "Client/ECS/AnimatorHashStrings.h"
#include "Client/ECS/Systems/SystemErrors.h"
#include "Client/Utils/ExtensionsLists.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ecs/World.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Generated/GNTags.h"

namespace Client {

namespace {
constexpr std::string_view kToolActivation = "CleaningToolActivationSystem";
}  // namespace

void CleaningToolActivationSystem::Setup(engine::ecs::Systems& systems,
                                         Gannet::IGNContainer& /*container*/) {
    _world = systems.GetWorld();
    _rules = StackRules(*_world, kToolActivation);
    _loungerTags = {Gannet::Generated::GNTags::Items__Lounger()};
    _beachFilter = &_world->Filter<Beach>().End();
    _owners = &_world->Filter<ToolsParent>().End();
    _dirty = &_world->GetPool<Dirty>();
    _toolsParents = &_world->GetPool<ToolsParent>();
    _tools = &_world->GetPool<SandCleaningTool>();
    _canInteract = &_world->GetPool<CanInteract>();
    _hills = &_world->GetPool<Hill>();
    _cleaned = &_world->GetPool<HasBeenCleaned>();
    _castles = &_world->GetPool<Castle>();
    _breaking = &_world->GetPool<DestroyCastle>();
    _active = &_world->GetPool<IsActive>();
    _works = &_world->GetPool<Work>();
    _animators = &_world->GetPool<AnimatorRef>();
}

void CleaningToolActivationSystem::Tick(engine::ecs::Systems& /*systems*/) {
    for (const int beach : *_beachFilter) {
        for (const int owner : *_owners) {
            const int tool =
                RequireLinkedEntity(kToolActivation, *_world, owner,
                                    _toolsParents->Get(owner).cleaningTool, "cleaning tool");
            if (!_tools->Has(tool)) {
                ThrowBrokenLink(kToolActivation, EntityLabel(*_world, owner),
                                "names a cleaning tool with no SandCleaningTool");
            }
            // On a beach that is not Dirty the zone is not looked at, so its handles are checked
            // only while there is pollution to clean.
            SetActive(owner, tool, _dirty->Has(beach) && SomethingToClean(tool));
        }
    }
}

// A hill counts until it has HasBeenCleaned, a castle until it has DestroyCastle; other neighbours
// are ignored. A tool without CanInteract has nothing near it.
bool CleaningToolActivationSystem::SomethingToClean(int tool) const {
    if (!_canInteract->Has(tool)) {
        return false;
    }
    bool wanted = false;
    for (const engine::ecs::PackedEntity handle : _canInteract->Get(tool).InteractingPackedEntity) {
        // Every handle is checked, so a broken zone is found even once the answer is known.
        const int near = RequireAlive(kToolActivation, *_world, tool, handle, "neighbour");
        if (_hills->Has(near)) {
            wanted = wanted || !_cleaned->Has(near);
        } else if (_castles->Has(near)) {
            wanted = wanted || !_breaking->Has(near);
        }
    }
    return wanted;
}

void CleaningToolActivationSystem::SetActive(int owner, int tool, bool value) {
    // The stack is looked up only when the tool is wanted. Carrying a lounger makes enable false,
    // so a running tool still goes through the switch-off delay.
    const bool enable = value && !HasLounger(owner);
    if (!CanDisable(tool, enable)) {
        return;
    }
    if (enable) {
        // This branch runs again while the tool stays wanted, so the marks are added only where
        // they are missing.
        if (!_active->Has(tool)) {
            _active->Add(tool);
        }
        if (!_works->Has(owner)) {
            _works->Add(owner);
        }
    } else {
        _active->Del(tool);
        _works->Del(owner);
    }
    if (_animators->Has(owner)) {
        _animators->Get(owner).instance->SetBool(AnimatorHashStrings::Leveling_b, enable);
    }
    SandCleaningTool& settings = _tools->Get(tool);
    settings.toolGraphic->SetActive(enable);
    // Reached on every accepted state, so a tool wanted again before the delay ran out starts its
    // next wait from zero.
    settings.delayTimer = 0.0f;
}

// More than a test: a refused or granted switch-off of a running tool also adds the step time to
// delayTimer, so an extra call would shorten the wait. With delayBetweenDisable 0.5 and a step of
// 0.25, the first call reaches 0.25 and refuses, the second reaches 0.5 and agrees.
bool CleaningToolActivationSystem::CanDisable(int tool, bool value) {
    if (!_active->Has(tool) || value) {
        return true;
    }
    SandCleaningTool& settings = _tools->Get(tool);
    settings.delayTimer += time().deltaTime();
    return settings.delayBetweenDisable <= settings.delayTimer;
}

bool CleaningToolActivationSystem::HasLounger(int owner) const {
    return Extensions::CountValue(_rules.StackFor(owner, &_loungerTags).StacksContent) > 0;
}

}  // namespace Client
