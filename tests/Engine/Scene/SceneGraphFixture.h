#pragma once
// Shared by the scene graph's tests: a bare graph with its services, a frame in the order the
// frame loop runs it, a quiet log that keeps the errors, and Probe, a component that writes every
// callback it gets into one shared log.

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::scene_test {

using Lines = std::vector<std::string>;

// Every Probe callback in order, as "<object>:<callback>", or "<object>/<label>:<callback>".
inline Lines& CallbackLog() {
    static Lines lines;
    return lines;
}

class Probe : public Component {
public:
    Probe() = default;
    explicit Probe(std::string label) : label(std::move(label)) {}

    std::string label;
    // Runs after a callback is logged: how a test acts from inside one.
    std::function<void(Probe&, std::string_view callback)> hook;
    // A reference for the clone tests.
    GameObject* target = nullptr;

    static void DescribeFields(FieldList<Probe>& fields) { fields.Field("target", &Probe::target); }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(std::string_view callback) {
        std::string line = gameObject().name();
        if (!label.empty()) {
            line += "/" + label;
        }
        line += ":";
        line += callback;
        CallbackLog().push_back(std::move(line));
        if (hook) {
            hook(*this, callback);
        }
    }
};

class SceneGraphFixture : public testing::Test,
                          protected test_support::LogCapture,
                          protected test_support::BareWorld {
protected:
    SceneGraphFixture() {
        CallbackLog().clear();
        registry.Register<Probe>("Probe");
    }

    void Frame(double seconds = 1.0 / 50.0) { BareWorld::Frame(seconds); }

    /// The callbacks logged since the last call, then a fresh log.
    static Lines TakeLog() {
        Lines lines = std::move(CallbackLog());
        CallbackLog().clear();
        return lines;
    }

    /// The lines of `lines` for one callback ("Update"), in order.
    static Lines Only(const Lines& lines, std::string_view callback) {
        std::string suffix = ":";
        suffix += callback;
        Lines kept;
        for (const std::string& line : lines) {
            if (std::string_view(line).ends_with(suffix)) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    /// A live object with a Probe.
    GameObject& ProbedObject(std::string name, Transform* parent = nullptr) {
        GameObject& object = graph.CreateObject(std::move(name), parent);
        object.AddComponent<Probe>();
        return object;
    }
};

}  // namespace engine::scene_test
