#pragma once
// Shared by the graph runtime's tests: a bare scene graph with a graph runtime over the graph
// fixtures (tests/data/graphs), a frame in the frame loop's order, a quiet log that keeps the
// warnings and errors, and test task types that write what happens to them into one journal.

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Graphs/ActionTask.h"
#include "Engine/Graphs/BehaviourTreeOwner.h"
#include "Engine/Graphs/Blackboard.h"
#include "Engine/Graphs/ConditionTask.h"
#include "Engine/Graphs/GraphRuntime.h"
#include "Engine/Graphs/RegisterGraphComponents.h"
#include "Engine/Graphs/StateMachineOwner.h"
#include "Engine/Graphs/TaskParameters.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::graphs::test {

using Lines = std::vector<std::string>;

// Everything the test tasks report, as "<object>/<task name>:<event>".
inline Lines& Journal() {
    static Lines lines;
    return lines;
}

inline void Note(const Task& task, std::string_view name, std::string_view event) {
    Journal().push_back(task.gameObject().name() + "/" + std::string(name) + ":" +
                        std::string(event));
}

// An action that ends after `updates` updates (at once when 0) with `succeed`, and can fail its
// first use with `initError`.
class Step : public ActionTask {
public:
    Parameter<std::string> name{"step"};
    Parameter<int> updates;
    Parameter<bool> succeed{true};
    Parameter<std::string> initError;

    static void DescribeParameters(TaskParameters<Step>& parameters) {
        parameters.Param("name", &Step::name)
            .Param("updates", &Step::updates)
            .Param("succeed", &Step::succeed)
            .Param("initError", &Step::initError);
    }
    std::string info() const override { return "Step " + name.value(); }

protected:
    std::string OnInit() override {
        Note(*this, name.value(), "init");
        return initError.value();
    }
    void OnExecute() override {
        Note(*this, name.value(), "start");
        updatesSeen_ = 0;
        if (updates.value() == 0) {
            End();
        }
    }
    void OnUpdate() override {
        Note(*this, name.value(), "update");
        if (++updatesSeen_ >= updates.value()) {
            End();
        }
    }
    void OnStop() override { Note(*this, name.value(), "stop"); }

private:
    void End() {
        Note(*this, name.value(), succeed.value() ? "success" : "failure");
        EndAction(succeed.value());
    }
    int updatesSeen_ = 0;
};

// Throws from the hook named by `in` ("init", "execute", "update" or "stop").
class Throw : public ActionTask {
public:
    Parameter<std::string> in{"update"};
    static void DescribeParameters(TaskParameters<Throw>& parameters) {
        parameters.Param("in", &Throw::in);
    }

protected:
    std::string OnInit() override {
        ThrowIf("init");
        return {};
    }
    void OnExecute() override { ThrowIf("execute"); }
    void OnUpdate() override { ThrowIf("update"); }
    void OnStop() override { ThrowIf("stop"); }

private:
    void ThrowIf(std::string_view hook) const {
        if (in.value() == hook) {
            throw std::runtime_error("boom in " + std::string(hook));
        }
    }
};

// Adds `amount` to `total`, then succeeds.
class Add : public ActionTask {
public:
    Parameter<int> amount{1};
    Parameter<int> total;
    static void DescribeParameters(TaskParameters<Add>& parameters) {
        parameters.Param("amount", &Add::amount).Param("total", &Add::total);
    }

protected:
    void OnExecute() override {
        total.SetValue(total.value() + amount.value());
        EndAction(true);
    }
};

// Holds while `value` does.
class Flag : public ConditionTask {
public:
    Parameter<bool> value;
    static void DescribeParameters(TaskParameters<Flag>& parameters) {
        parameters.Param("value", &Flag::value);
    }

protected:
    bool OnCheck() override { return value.value(); }
};

// Never holds by its check; the test yields it from outside, as an event handler would. Every
// initialised instance is listed, in order.
class Signal : public ConditionTask {
public:
    static std::vector<Signal*>& instances() {
        static std::vector<Signal*> list;
        return list;
    }
    ~Signal() override { std::erase(instances(), this); }

protected:
    std::string OnInit() override {
        instances().push_back(this);
        return {};
    }
};

// The graph fixtures, laid out as an assets folder.
inline std::filesystem::path GraphDataDir() {
    return std::filesystem::path(BEACH_TEST_DATA_DIR) / "graphs";
}

class GraphTestWorld : public testing::Test,
                       protected test_support::LogCapture,
                       protected test_support::BareWorld {
protected:
    GraphTestWorld() {
        Journal().clear();
        RegisterGraphComponents(registry);
        TaskRegistry& tasks = runtime->tasks();
        tasks.Register<Step>("Step");
        tasks.Register<Throw>("Throw");
        tasks.Register<Add>("Add");
        tasks.Register<Flag>("Flag");
        tasks.Register<Signal>("Signal");
    }

    /// One frame in the frame loop's order, graphs in the AfterUpdate stage.
    void Frame(double seconds = 0.02) {
        BareWorld::Frame(seconds, [this] { runtime->Update(); });
    }

    /// A live object carrying an owner of `key`.
    template <class Owner = StateMachineOwner>
    Owner& AddOwner(std::string objectName, std::string key, bool startOnEnable = true) {
        GameObject& object = graph.CreateDetached(std::move(objectName));
        Owner& owner = object.AddComponent<Owner>();
        owner.graphAsset = AssetKey{std::move(key)};
        owner.startOnEnable = startOnEnable;
        graph.Attach(object, graph.activeScene());
        return owner;
    }

    /// The journal since the last call, then a fresh one.
    static Lines TakeJournal() {
        Lines lines = std::move(Journal());
        Journal().clear();
        return lines;
    }

    AssetCatalog catalog{GraphDataDir()};
    std::unique_ptr<GraphRuntime> runtime = std::make_unique<GraphRuntime>(graph, catalog);
};

}  // namespace engine::graphs::test
