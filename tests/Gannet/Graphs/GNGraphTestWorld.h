#pragma once
// Shared by the tests of the graph bridge and of the framework's graph tasks: a runtime over a
// temporary assets folder, with the framework's graph types registered and a context root whose
// container the test fills, frames in the frame loop's order, and the error lines of the log.

#include "Engine/App/Runtime.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphs/BehaviourTreeOwner.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"
#include "Gannet/Graphs/RegisterGannetGraphTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace Gannet::test {

// Fills the new container through the test's binder when the root's object is made.
class BindingRoot : public GNContextRoot {
public:
    static inline std::function<void(IGNContainer&)> binder;

protected:
    void Setup(IGNContainer& container) override {
        if (binder) {
            binder(container);
        }
    }
};

class GNGraphTestWorld : public ::testing::Test {
protected:
    GNGraphTestWorld() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gannet-graphs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
        engine::SetTerminalLogEnabled(false);
        listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    ~GNGraphTestWorld() override {
        runtime.reset();
        engine::RemoveLogListener(listener_);
        engine::SetTerminalLogEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// Writes an asset file, `key` + ".json"; call before Open.
    void Write(const std::string& key, const std::string& text) const {
        const auto file = folder_ / (key + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    /// The runtime over the files written so far, with the framework's graph types, and a
    /// context root whose container `bind` fills.
    void Open(std::function<void(IGNContainer&)> bind = {}) {
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{folder_, 1});
        RegisterGannetGraphTypes(runtime->graphs);
        BindingRoot::binder = std::move(bind);
        runtime->graph.CreateObject("Root").AddComponent<BindingRoot>();
        BindingRoot::binder = nullptr;
        container = GNContextRoot::Container();
    }

    void RunFrame() { runtime->loop.RunFrame(1.0 / 60.0); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrame();
        }
    }

    /// An owner of the graph `key` on `object`, started only by code.
    template <class Owner>
    Owner& AddOwner(engine::GameObject& object, const std::string& key) {
        // Set up before it is enabled: an owner added to a live object is enabled at once.
        object.SetActive(false);
        Owner& owner = object.AddComponent<Owner>();
        owner.graphAsset = engine::AssetKey{key};
        owner.startOnEnable = false;
        object.SetActive(true);
        return owner;
    }

    std::unique_ptr<engine::Runtime> runtime;
    IGNContainer* container = nullptr;
    std::vector<std::string> errors;

private:
    std::filesystem::path folder_;
    int listener_ = 0;
};

/// A state machine running `actions` (a JSON array of task entries) in its state "Run", ending
/// in the final state "Succeeded" or "Failed" with the actions' result. `variables` is the JSON
/// object of its variables.
inline std::string ActionMachine(const std::string& actions, const std::string& variables = "{}") {
    return R"({ "kind": "stateMachine", "variables": )" + variables + R"(, "start": "Run",
        "states": [
          { "name": "Run", "actions": )" +
           actions + R"(,
            "transitions": [ { "to": "Succeeded", "on": "success" },
                             { "to": "Failed", "on": "failure" } ] },
          { "name": "Succeeded", "final": true },
          { "name": "Failed", "final": true } ] })";
}

}  // namespace Gannet::test
