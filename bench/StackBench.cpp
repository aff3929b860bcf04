// Cost of a frame of the carrying systems on a crowded beach: 200 stacks of two columns hold
// 10 000 resting items between them, swaying with their carriers, while 2 000 more fly from stack
// to stack. Each flight lasts a second, so about 33 items land in a frame; the bench sends each
// landed one on to the next stack at once, as a zone would, so the number in flight stays put and
// every stack is re-laid every frame. Reported per frame and per item, with the heap allocations
// a frame makes once the columns have grown to their working size.

#include "AllocationCounter.h"
#include "Client/ECS/Components/Movement.h"
#include "Client/Features/DestroyModule/Components/Spawned.h"
#include "Client/Features/StackModule/Components/BoundsRef.h"
#include "Client/Features/StackModule/Components/Pickup.h"
#include "Client/Features/StackModule/Components/Stack.h"
#include "Client/Features/StackModule/Components/StackAnimation.h"
#include "Client/Features/StackModule/StackRules.h"
#include "Client/Features/StackModule/Systems/StackAnimationSystem.h"
#include "Client/Features/StackModule/Systems/StackMoveSystem.h"
#include "Client/Features/StackModule/Systems/StackPickupActionSystem.h"
#include "Client/Features/StackModule/Systems/StackPickupSystem.h"
#include "Client/Features/StackModule/Systems/StackUpdateSystem.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Ecs/Systems.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/ECS/GNComponentRefs.h"
#include "Gannet/ECS/GNWorldsService.h"
#include "Gannet/Generated/GNTags.h"
#include "Gannet/Tags/TagRef.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Client;

constexpr int kStacks = 200;
constexpr int kResting = 10000;
constexpr int kFlying = 2000;
constexpr float kFlightSeconds = 1.0f;
constexpr double kFrame = 1.0 / 60.0;

class CrowdedBeach {
public:
    CrowdedBeach() : runtime_({EmptyAssets(), 1}) {
        engine::SetTerminalLogEnabled(false);
        runtime_.graph.CreateObject("Root").AddComponent<Gannet::GNContextRoot>();
        Gannet::IGNContainer& container = *Gannet::GNContextRoot::Container();
        container.Bind<Gannet::IGNWorldsService>(std::make_unique<Gannet::GNWorldsService>());
        // Only player stacks ask it for their capacity, and there are none here.
        container.Bind<PlayerParametersService>(std::make_unique<PlayerParametersService>());
        world_ = &container.Resolve<Gannet::IGNWorldsService>()->Default();
        rules_ = StackRules(*world_, "StackBench");

        systems_ = std::make_unique<engine::ecs::Systems>(world_, &container);
        systems_->Add(std::make_unique<StackPickupActionSystem>())
            .Add(std::make_unique<StackPickupSystem>())
            .Add(std::make_unique<StackMoveSystem>())
            .Add(std::make_unique<StackAnimationSystem>())
            .Add(std::make_unique<StackUpdateSystem>())
            .Init();

        for (int i = 0; i < kStacks; ++i) {
            stacks_.push_back(MakeStack(i));
        }
        for (int i = 0; i < kResting + kFlying; ++i) {
            const int item = MakeItem();
            Send(item, i % kStacks);
            if (i >= kResting) {
                flyers_.push_back({item, i % kStacks});
            }
        }
        // Every item is accepted in the first frame; the flyers' flights are then staggered so
        // that their landings spread evenly over the frames.
        Step();
        for (std::size_t i = 0; i < flyers_.size(); ++i) {
            world_->GetPool<StackMove>().Get(flyers_[i].item).Timer =
                kFlightSeconds * static_cast<float>(i) / static_cast<float>(flyers_.size());
        }
        for (int frame = 0; frame < 600; ++frame) {
            Step();
        }
    }

    /// One frame of the systems, then every flyer that landed is sent on.
    void Step() {
        runtime_.time.BeginFrame(kFrame);
        systems_->Run();
        auto& inStack = world_->GetPool<InStack>();
        for (Flyer& flyer : flyers_) {
            if (inStack.Has(flyer.item)) {
                TakeOut(flyer);
                flyer.stack = (flyer.stack + 1) % kStacks;
                Send(flyer.item, flyer.stack);
            }
        }
    }

private:
    struct Flyer {
        int item;
        int stack;
    };

    static std::filesystem::path EmptyAssets() {
        const auto folder = std::filesystem::temp_directory_path() / "beach-stack-bench";
        std::filesystem::create_directories(folder);
        return folder;
    }

    int Entity(engine::GameObject& object) {
        const int entity = world_->NewEntity();
        world_->GetPool<Gannet::TransformRef>().Add(entity).instance = &object.transform();
        world_->GetPool<Gannet::GameObjectRef>().Add(entity).instance = &object;
        return entity;
    }

    int MakeStack(int index) {
        engine::GameObject& carrier = runtime_.graph.CreateObject("Carrier");
        carrier.transform().SetPosition(
            {static_cast<float>(index % 20) * 3.0f, 0.0f, static_cast<float>(index / 20) * 3.0f});
        const int entity = Entity(carrier);
        Stack& stack = world_->GetPool<Stack>().Add(entity);
        stack.pickupTime = kFlightSeconds;
        stack.moveCurve = curve_;
        for (int column = 0; column < 2; ++column) {
            engine::GameObject& anchor = runtime_.graph.CreateObject("Anchor");
            anchor.transform().SetParent(&carrier.transform(), false);
            anchor.transform().SetLocalPosition({0.4f * static_cast<float>(column), 1.0f, 0.0f});
            stack.stackTargetTransforms.push_back(&anchor.transform());
        }
        Stack::Init(stack);
        StackAnimation& sway = world_->GetPool<StackAnimation>().Add(entity);
        sway.followSpeed = 6.0f;
        sway.amplitude = -0.015f;
        world_->GetPool<Velocity>().Add(entity).value = {1.0f, 0.0f, 2.0f};
        return entity;
    }

    int MakeItem() {
        const int item = Entity(runtime_.graph.CreateObject("Item"));
        world_->GetPool<Spawned>().Add(item);
        world_->GetPool<Pickup>().Add(item).count = 1;
        world_->GetPool<Gannet::TagRef>().Add(item).tags = {
            Gannet::Generated::GNTags::Items__Trash()};
        world_->GetPool<BoundsRef>().Add(item).bounds = {{0.0f, 0.1f, 0.0f}, {0.2f, 0.1f, 0.2f}};
        return item;
    }

    void Send(int item, int stack) {
        PickupAction request;
        request.PickupTargetPackedEntity = world_->PackEntity(stacks_[stack]);
        rules_.Retarget(item, request);
    }

    /// Removes the flyer's entry from the stack it rests in, searching from the top, where it
    /// landed.
    void TakeOut(const Flyer& flyer) {
        const engine::ecs::PackedEntity handle = world_->PackEntity(flyer.item);
        for (std::vector<StackContent>& column :
             world_->GetPool<Stack>().Get(stacks_[flyer.stack]).StacksContent) {
            for (auto entry = column.rbegin(); entry != column.rend(); ++entry) {
                if (entry->StackObject == handle) {
                    column.erase(std::next(entry).base());
                    return;
                }
            }
        }
    }

    engine::Runtime runtime_;
    // A hop of 1 over each flight, shared by every stack.
    const engine::AnimationCurve curve_{
        {{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}}};
    engine::ecs::World* world_ = nullptr;
    StackRules rules_;
    std::unique_ptr<engine::ecs::Systems> systems_;
    std::vector<int> stacks_;
    std::vector<Flyer> flyers_;
};

void CarryOnACrowdedBeach(benchmark::State& state) {
    CrowdedBeach beach;
    const long before = allocations.load();
    for (auto _ : state) {
        beach.Step();
    }
    state.counters["per_item"] =
        benchmark::Counter(kResting + kFlying, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CarryOnACrowdedBeach)->Unit(benchmark::kMillisecond);

}  // namespace
