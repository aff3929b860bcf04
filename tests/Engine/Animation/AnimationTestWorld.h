#pragma once
// Shared by the animation tests: a bare scene graph with an animator runtime and a template
// cache over a folder of assets the test writes (or copies from the game's assets/), a frame in
// the frame loop's order with the animators stepped after the updates, and animators built
// detached and then attached, as the scene loader does.

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/Animation/ProceduralPose.h"
#include "Engine/Animation/RegisterAnimationComponents.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/Templates.h"
#include "Engine/Scene/GameObject.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::test {

class AnimationTestWorld : public testing::Test,
                           protected test_support::LogCapture,
                           protected test_support::BareWorld {
protected:
    AnimationTestWorld() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("beach-animation-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        RegisterAnimationComponents(registry);
    }
    ~AnimationTestWorld() override { std::filesystem::remove_all(folder_); }

    /// Writes the asset `key` (a JSON file); only before the first animator or template.
    void WriteAsset(std::string_view key, std::string_view json) {
        if (runtime_) {
            throw std::logic_error("assets are written before the first animator");
        }
        const auto file = folder_ / (std::string(key) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    void WriteController(std::string_view name, std::string_view json) {
        WriteAsset("animators/" + std::string(name), json);
    }
    /// Puts the game's controller `name` (assets/animators) among the test's.
    void CopyGameController(std::string_view name) {
        std::ifstream file(std::filesystem::path(BEACH_ASSETS_DIR) / "animators" /
                           (std::string(name) + ".json"));
        if (!file) {
            throw std::logic_error("the game has no controller " + std::string(name));
        }
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        WriteController(name, text);
    }

    AnimatorRuntime& runtime() {
        Open();
        return *runtime_;
    }
    Templates& templates() {
        Open();
        return *templates_;
    }

    /// A live object with an animator running `controllerKey` ("animators/<name>").
    Animator& AddAnimator(std::string_view controllerKey) {
        Open();
        GameObject& object = graph.CreateDetached("Figure");
        Animator& animator = object.AddComponent<Animator>();
        animator.controller = AssetKey{std::string(controllerKey)};
        graph.Attach(object, graph.activeScene());
        return animator;
    }

    /// One frame of `seconds`, the animators stepped after the components' updates.
    void Step(double seconds = 0.1) {
        Frame(seconds, [this] { runtime().Update(time.deltaTime()); });
    }

private:
    void Open() {
        if (!runtime_) {
            catalog_ = std::make_unique<AssetCatalog>(folder_);
            layers_ = std::make_unique<Layers>(*catalog_);
            templates_ = std::make_unique<Templates>(graph, *catalog_, *layers_);
            runtime_ = std::make_unique<AnimatorRuntime>(graph, *catalog_);
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<AssetCatalog> catalog_;
    std::unique_ptr<Layers> layers_;
    std::unique_ptr<Templates> templates_;
    std::unique_ptr<AnimatorRuntime> runtime_;
};

}  // namespace engine::test
