// Cost of the UI's per-frame work on a busy interface: a canvas of 40 rows, each a horizontal
// layout group of 8 cells (an image, a label and a button each), about 700 elements in all.
// Measured: the input step with a finger dragging over the cells (canvas update, hit tests,
// routing), and collecting the draw list. Reported per frame and per element, with the heap
// allocations a frame makes once the interface has settled.

#include "AllocationCounter.h"
#include "BareScene.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"
#include "Engine/UI/UiSystem.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kRows = 40;
constexpr int kCells = 8;
// Canvas, rows, and per cell the cell, its label and its button.
constexpr int kElements = 1 + kRows + kRows * kCells * 3;

class Hud : public bench_support::BareScene {
public:
    Hud() {
        GameObject& canvas = graph.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = {1920, 1080};
        for (int r = 0; r < kRows; ++r) {
            GameObject& row = graph.CreateObject("Row", &canvas.transform());
            auto& rect = row.AddComponent<RectTransform>();
            rect.SetAnchors({0, 1}, {1, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({0, 25});
            rect.SetAnchoredPosition({0, -27.0f * static_cast<float>(r)});
            auto& layout = row.AddComponent<HorizontalLayoutGroup>();
            layout.childControlWidth = true;
            layout.childControlHeight = true;
            layout.spacing = 4;
            for (int c = 0; c < kCells; ++c) {
                GameObject& cell = graph.CreateObject("Cell", &row.transform());
                cell.AddComponent<Image>().color = {0.2f, 0.4f, 0.8f, 0.9f};
                GameObject& label = graph.CreateObject("Label", &cell.transform());
                label.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
                label.AddComponent<Text>().text = "Cell";
                GameObject& button = graph.CreateObject("Button", &cell.transform());
                button.AddComponent<Image>();
                button.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
            }
        }
        // Settle: every list at its working size.
        for (int i = 0; i < 10; ++i) {
            Frame();
            Draw();
        }
    }

    void Frame() {
        // A finger held down, wandering over the rows.
        const float x = static_cast<float>(frame_ % 1280);
        input.Clear();
        if (frame_ == 0) {
            input.Push(PointerEvent{PointerPhase::Down, 1, {x, 600}});
        }
        input.Push(
            PointerEvent{PointerPhase::Drag, 1, {x, 600 - static_cast<float>(frame_ % 300)}});
        ui.ProcessInput(input);
        ++frame_;
    }

    void Draw() { CollectUiDrawList(graph, screen, list); }

    Screen screen;
    UiSystem ui{graph, screen};
    InputQueue input;
    UiDrawList list;
    int clicks = 0;

private:
    int frame_ = 0;
};

void Report(benchmark::State& state, long allocationsBefore) {
    state.counters["per_element"] = benchmark::Counter(
        kElements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

void UiInputStep(benchmark::State& state) {
    Hud hud;
    const long before = allocations.load();
    for (auto _ : state) {
        hud.Frame();
    }
    Report(state, before);
}
BENCHMARK(UiInputStep)->Unit(benchmark::kMicrosecond);

void UiDrawListCollect(benchmark::State& state) {
    Hud hud;
    const long before = allocations.load();
    for (auto _ : state) {
        hud.Draw();
        benchmark::DoNotOptimize(hud.list.commands.data());
    }
    Report(state, before);
}
BENCHMARK(UiDrawListCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
