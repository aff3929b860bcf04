/*
 * Drives an ordered list of owned systems through a cycle: Add fills the list, Init opens the
 * group for Run, and Destroy empties it for refilling. Hooks receive the group itself, through
 * which they reach the world and the shared object.
 */
#include "Engine/Ecs/Systems.h"

#include <stdexcept>
#include <utility>

namespace engine::ecs {

Systems::Systems(World* world, std::any shared) : world_(world), shared_(std::move(shared)) {
    if (world == nullptr) {
        throw std::invalid_argument("ecs: a system group needs a world");
    }
}

Systems& Systems::Add(std::unique_ptr<System> system) {
    if (system == nullptr) {
        throw std::invalid_argument("ecs: cannot add a null system");
    }
    if (initialised_) {
        throw std::logic_error("ecs: cannot add a system to a group that is already initialised");
    }
    systems_.push_back(std::move(system));
    return *this;
}

void Systems::Init() {
    if (initialised_) {
        throw std::logic_error("ecs: the system group is already initialised");
    }
    for (const auto& system : systems_) {
        system->Init(*this);
    }
    // Set only once every Init has returned; if one throws, Run keeps refusing the group.
    initialised_ = true;
}

void Systems::Run() {
    if (!initialised_) {
        throw std::logic_error("ecs: the system group runs before Init");
    }
    for (const auto& system : systems_) {
        system->Run(*this);
    }
}

void Systems::Destroy() {
    // Hooks are skipped for a group that was never initialised.
    if (initialised_) {
        for (const auto& system : systems_) {
            system->Destroy(*this);
        }
    }
    systems_.clear();
    initialised_ = false;
}

}  // namespace engine::ecs
