#pragma once
// A bare world for the asset tests: a registry with a few test components, the engine services,
// a scene graph, and an asset folder (the shared fixtures, or a temporary one the test writes).

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/SceneManager.h"
#include "Engine/Assets/Templates.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routines.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneGraph.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// Counts its live instances, so a test sees components (and so objects) left behind.
struct Probe : Component {
    static inline int alive = 0;
    static inline int awoken = 0;
    int value = 0;
    Probe() { ++alive; }
    Probe(const Probe& other) : Component(other), value(other.value) { ++alive; }
    ~Probe() override { --alive; }
    void Awake() override { ++awoken; }
    static void DescribeFields(FieldList<Probe>& fields) { fields.Field("value", &Probe::value); }
};

struct Mover : Component {
    float speed = 1.0f;
    Transform* target = nullptr;
    static void DescribeFields(FieldList<Mover>& fields) {
        fields.Field("speed", &Mover::speed).Field("target", &Mover::target);
    }
    void CheckAuthoring() const override { RequireAbove("speed", speed, 0.0f); }
};

// Its default breaks its rule: only an authored anchor makes it whole.
struct Tether : Component {
    Transform* anchor = nullptr;
    static void DescribeFields(FieldList<Tether>& fields) {
        fields.Field("anchor", &Tether::anchor);
    }
    void CheckAuthoring() const override { RequireSet("anchor", anchor); }
};

struct Follower : Component {
    Mover* leader = nullptr;
    GameObject* home = nullptr;
    AssetKey prefab;
    static void DescribeFields(FieldList<Follower>& fields) {
        fields.Field("leader", &Follower::leader)
            .Field("home", &Follower::home)
            .Field("prefab", &Follower::prefab);
    }
};

// The folder of the shared scene fixtures, laid out as an assets folder.
inline std::filesystem::path SceneDataDir() {
    return std::filesystem::path(BEACH_TEST_DATA_DIR) / "scenes";
}

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "beach-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to `relative` (folders made as needed); returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

class AssetTestWorld : public testing::Test {
protected:
    AssetTestWorld() {
        registry.Register<Probe>("Probe");
        registry.Register<Mover>("Mover");
        registry.Register<Follower>("Follower");
        registry.Register<Tether>("Tether");
        Probe::awoken = 0;
    }

    /// Builds the catalog over `root` and everything on top of it.
    void Open(const std::filesystem::path& root) {
        scenes.reset();
        templates.reset();
        catalog = std::make_unique<AssetCatalog>(root);
        layers = std::make_unique<Layers>(*catalog);
        templates = std::make_unique<Templates>(graph, *catalog, *layers);
        scenes = std::make_unique<SceneManager>(graph, *catalog, *layers, *templates);
    }

    /// The frame steps the asset layer takes part in: the scene manager at the routines point,
    /// then the removal of destroyed objects at the end of the frame.
    void RunFrame() {
        scenes->Step();
        graph.RemoveDestroyed();
    }

    /// The root of `scene` named `name`, or null.
    static GameObject* RootNamed(const Scene& scene, std::string_view name) {
        for (GameObject* root : scene.rootObjects()) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    ComponentRegistry registry;
    Time time;
    Random random{7};
    Routines routines{time};
    SceneGraph graph{{registry, time, random, routines}};
    std::unique_ptr<AssetCatalog> catalog;
    std::unique_ptr<Layers> layers;
    std::unique_ptr<Templates> templates;
    std::unique_ptr<SceneManager> scenes;
};

}  // namespace engine::test
