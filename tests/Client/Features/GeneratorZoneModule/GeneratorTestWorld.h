#pragma once
// A generator making cash out of trash in the carrying world: its machine (a Stack of its own and
// the Machine animator), one input stack and an output stack, two spawn places. Built by hand;
// a test lays its inputs first, then switches the machine on with its thresholds.

#include "Client/ECS/Components/EngineRefs.h"
#include "Client/Features/GeneratorZoneModule/Components/GeneratorZone.h"
#include "Client/Features/StackModule/StackTestWorld.h"
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Client {

class GeneratorTestWorld : public StackTestWorld {
protected:
    static constexpr float kCraftSeconds = 0.1f;
    static constexpr float kCooldownSeconds = 0.1f;

    GeneratorTestWorld()
        : input(Carrier(1, -1, false, {8.0f, 0.0f, 0.0f})),
          machine(Carrier(1, -1, false, {10.0f, 0.0f, 0.0f})) {
        input.object->SetName("Input");
        machine.object->SetName("Machine");
        for (const float z : {-1.0f, 1.0f}) {
            places.push_back(&Object("Spawn Place", {10.0f, 1.0f, z}).object->transform());
        }
        engine::GameObject& model = runtime.graph.CreateDetached("Model");
        animator = &model.AddComponent<engine::Animator>();
        animator->controller = engine::AssetKey{"animators/Machine"};
        runtime.graph.Attach(model, machine.object->transform());
        world->GetPool<AnimatorRef>().Add(machine.entity).instance = animator;
    }

    /// Switches the machine on: it needs `pickupCount` ready items on the input stack (no input
    /// stack at all when negative) and throws onto an output stack of `outputCapacity`.
    void SwitchOn(int pickupCount, int outputCapacity = -1) {
        output = Carrier(1, outputCapacity, false, {12.0f, 0.0f, 0.0f});
        output.object->SetName("Output");
        GeneratorZone zone;
        zone.generateItemTag = kCash;
        zone.craftTime = kCraftSeconds;
        zone.cooldownTime = kCooldownSeconds;
        zone.ignorePickupDelayTime = 0.05f;
        zone.spawnTransforms = places;
        if (pickupCount >= 0) {
            zone.pickupStacks.emplace_back(pickupCount, input.object);
        }
        zone.dropZoneObject = output.object;
        GeneratorZone::Init(zone);
        world->GetPool<GeneratorZone>().Add(machine.entity) = zone;
    }

    /// The machine's entry of the state report.
    nlohmann::json Report() {
        const nlohmann::json state = runtime.state.Take();
        for (const nlohmann::json& generator : state["generators"]) {
            if (generator["name"] == "Machine") {
                return generator;
            }
        }
        ADD_FAILURE() << "the machine is not reported";
        return {};
    }
    std::string Phase() { return Report()["state"].get<std::string>(); }
    /// Runs frames until the machine's phase is `phase`; the frames it took, or -1 after 60.
    int FramesUntil(const std::string& phase) {
        for (int frame = 1; frame <= 60; ++frame) {
            Frame();
            if (Phase() == phase) {
                return frame;
            }
        }
        return -1;
    }
    /// The live item on the output stack's column at `index`.
    Thing Made(int index) {
        Thing made;
        made.handle = Columns(output)[0].at(index).StackObject;
        EXPECT_TRUE(made.handle.Unpack(world, made.entity));
        made.object = world->GetPool<Gannet::GameObjectRef>().Get(made.entity).instance;
        return made;
    }

    Thing input;
    Thing machine;
    Thing output;
    std::vector<engine::Transform*> places;
    engine::Animator* animator = nullptr;
};

}  // namespace Client
