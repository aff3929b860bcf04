// Cost of a frame's animation on a busy beach: 400 figures, each an animator on a small
// controller and a procedural pose moving seven parts. Their speeds change every frame and a
// quarter of them sit down or stand up now and then, so transitions and cross-fades are part of
// the cost. Reported per frame and per figure, with the heap allocations a frame makes.

#include "AllocationCounter.h"
#include "BareScene.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/Animation/ProceduralPose.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

namespace {

using namespace engine;

constexpr int kFigures = 400;
constexpr float kFrame = 1.0f / 60.0f;

// One bool drives both transitions: true leads from Locomotion to Sit and false leads back, so
// each flip in Step asks for the other state.
constexpr const char* kController = R"({
  "parameters": [ { "name": "Speed", "type": "float" }, { "name": "Sit_b", "type": "bool" } ],
  "states": [
    { "name": "Locomotion", "motion": "locomotion", "length": 0.8, "blendParameter": "Speed" },
    { "name": "Sit", "motion": "sit", "length": 0.8 } ],
  "transitions": [
    { "from": "Locomotion", "to": "Sit", "conditions": [ { "parameter": "Sit_b", "is": true } ] },
    { "from": "Sit", "to": "Locomotion", "conditions": [ { "parameter": "Sit_b", "is": false } ] } ]
})";

// Writes the controller as animators/Figure.json below the folder returned, where the catalog
// finds the key "animators/Figure". The unnamed stream closes at the end of its statement, so the
// file is complete before anything reads it. A later run overwrites it.
std::filesystem::path WriteAssets() {
    const auto folder = std::filesystem::temp_directory_path() / "beach-animation-bench";
    std::filesystem::create_directories(folder / "animators");
    std::ofstream(folder / "animators" / "Figure.json") << kController;
    return folder;
}

class Beach : public bench_support::BareScene {
public:
    Beach() {
        for (int i = 0; i < kFigures; ++i) {
            // Built detached and attached only once its parts are linked, so the scene never holds
            // a half-made figure.
            GameObject& root = graph.CreateDetached("Figure");
            Animator& animator = root.AddComponent<Animator>();
            animator.controller = AssetKey{"animators/Figure"};
            ProceduralPose& pose = root.AddComponent<ProceduralPose>();
            Transform& body = Part("Body", root.transform());
            pose.body = &body;
            pose.head = &Part("Head", body);
            pose.leftArm = &Part("LeftArm", body);
            pose.rightArm = &Part("RightArm", body);
            pose.leftLeg = &Part("LeftLeg", body);
            pose.rightLeg = &Part("RightLeg", body);
            // The tool hangs on the right arm and so moves with it; the head and the limbs hang on
            // the body.
            pose.tool = &Part("Tool", *pose.rightArm);
            graph.Attach(root, graph.activeScene());
            animators_.push_back(&animator);
        }
        // Two seconds of frames before any timing, so that first-time work stays out of the
        // result. As the sitting figures flip every 90 frames, each has done so at least once by
        // then.
        for (int i = 0; i < 120; ++i) {
            Step();
        }
    }

    void Step() {
        ++frame_;
        for (std::size_t i = 0; i < animators_.size(); ++i) {
            Animator& animator = *animators_[i];
            // Maps the sine to speeds from 0 to 1. Adding i shifts the phase, so neighbouring
            // figures differ; a full swing takes about 126 frames.
            animator.SetFloat("Speed",
                              0.5f + 0.5f * std::sin(0.05f * static_cast<float>(frame_ + i)));
            // Every fourth figure flips once in 90 frames, at staggered times: figure 0 at frame
            // 90, figure 4 already at frame 86.
            if (i % 4 == 0 && (frame_ + i) % 90 == 0) {
                animator.SetBool("Sit_b", !animator.GetBool("Sit_b"));
            }
        }
        animators.Update(kFrame);
    }

private:
    Transform& Part(const char* name, Transform& parent) {
        GameObject& part = graph.CreateDetached(name);
        part.transform().SetParent(&parent);
        return part.transform();
    }

public:
    // The catalog has to stay above the animators, which are built from it: members are made in
    // the order of their declaration. Both are ready before the constructor's body adds figures.
    AssetCatalog catalog{WriteAssets()};
    AnimatorRuntime animators{graph, catalog};

private:
    std::vector<Animator*> animators_;
    long frame_ = 0;
};

void AnimateBusyBeach(benchmark::State& state) {
    Beach beach;
    // Read after the beach is built and warmed up, so the allocations of its setup are left out.
    const long before = allocations.load();
    for (auto _ : state) {
        beach.Step();
    }
    // An inverted rate: the time is divided by the iterations and the 400 figures, so a frame of
    // 40 µs shows as 100 ns per figure.
    state.counters["per_figure"] = benchmark::Counter(
        kFigures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(AnimateBusyBeach)->Unit(benchmark::kMicrosecond);

}  // namespace
