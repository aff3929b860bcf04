#pragma once
// The framework's half of the composition root: a scene component that, when its object is
// created, decides the debug flag, makes the process-wide container and lets the game's root
// fill it (PreInit, then Setup), then injects everything bound; when it starts, it hands the
// container to the game's Init. Views, spawned objects, entity roots and graph tasks inject
// themselves through Container().
//
// The debug flag is on in a development build (any build type but Release) or when the run
// asked for it (--debug), off otherwise.
//
// Containers live as long as the process: a root that goes leaves its container and services
// to whatever still uses them, and a later root makes a new one for the slot.

#include "Engine/Scene/Component.h"
#include "Gannet/Core/IGNContainer.h"

namespace engine {
class Time;
}

namespace Gannet {

class GNContainer;

class GNContextRoot : public engine::Component {
public:
    GNContextRoot() = default;
    GNContextRoot(const GNContextRoot& other) : engine::Component(other) {}

    /// The container of the most recently created root; null before the first.
    static IGNContainer* Container();
    /// The engine clock of the most recently created root's run; null before the first. Systems
    /// read their frame time from it.
    static const engine::Time* Clock();

    /// Whether the framework's debug flag is on for a run that did or did not ask for it.
    static bool DebugFlagFor(bool debugRequested);

protected:
    /// Before anything is bound.
    virtual void PreInit() {}
    /// Binds the data assets and services; everything bound is injected right after.
    virtual void Setup(IGNContainer& /*container*/) {}
    /// When the root starts, after every object of its scene was created.
    virtual void Init(IGNContainer& /*container*/) {}

    /// The creation steps, in order. The first error stops them: it is logged once and the run
    /// ends with exit code 1, since the game cannot run on a half-filled container.
    void Awake() final;
    /// Init with this root's container, unless the creation steps failed.
    void Start() final;

private:
    GNContainer* container_ = nullptr;
    bool created_ = false;
};

}  // namespace Gannet
