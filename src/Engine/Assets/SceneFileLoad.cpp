/*
 * Runs a scene load as a state machine, one stage per call: resolve and parse the file, build it
 * in batches, then put the roots into a new scene. A stage moves on only once its work has
 * succeeded, and an AssetError from any of them ends the operation through Fail.
 */
#include "Engine/Assets/SceneFileLoad.h"

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Scene/SceneGraph.h"

#include <fmt/format.h>

#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr float kReadProgress = 0.1f;
constexpr float kBuiltProgress = 0.9f;

}  // namespace

std::filesystem::path ResolveSceneFile(const AssetCatalog& catalog, std::string_view pathOrKey) {
    if (auto path = catalog.PathOf(pathOrKey)) {
        return *path;
    }
    std::filesystem::path path(pathOrKey);
    std::error_code ec;
    // With an error_code, a path that cannot be queried gives false instead of throwing, and so
    // ends in the AssetError below.
    if (!pathOrKey.empty() && std::filesystem::is_regular_file(path, ec)) {
        return path;
    }
    throw AssetError(
        fmt::format("cannot load scene \"{}\": no asset has this key and no file "
                    "has this path",
                    pathOrKey));
}

Scene& ActivateScene(SceneGraph& graph, SceneFileReader& reader) {
    // Taken first, because TakeRoots throws on an unfinished build, and then no scene has been
    // created yet.
    const std::vector<GameObject*> roots = reader.TakeRoots();
    Scene& scene = graph.CreateScene(reader.sceneName(), reader.file().generic_string());
    graph.Attach(roots, scene);
    return scene;
}

SceneFileLoad::SceneFileLoad(const SceneFileServices& services, std::string pathOrKey,
                             const int& unitsPerStep)
    : services_(services), pathOrKey_(std::move(pathOrKey)), unitsPerStep_(unitsPerStep) {}

void SceneFileLoad::Advance() {
    try {
        switch (stage_) {
            case Stage::Read:
                Read();
                break;
            case Stage::Build:
                Build();
                break;
            case Stage::Activate:
                Activate();
                break;
        }
    } catch (const AssetError& e) {
        reader_.reset();  // frees whatever was built
        Fail(e.what());
    }
}

void SceneFileLoad::Read() {
    reader_ = std::make_unique<SceneFileReader>(
        services_, ResolveSceneFile(services_.catalog, pathOrKey_), SceneFileReader::Kind::Scene);
    SetProgress(kReadProgress);
    stage_ = Stage::Build;
}

void SceneFileLoad::Build() {
    const bool finished = reader_->Advance(unitsPerStep_);
    // Maps the reader's 0..1 onto 0.1..0.9: with half the units done, 0.1 + 0.8 * 0.5 = 0.5.
    SetProgress(kReadProgress + (kBuiltProgress - kReadProgress) * reader_->fraction());
    if (finished) {
        SetProgress(kBuiltProgress);
        stage_ = Stage::Activate;
    }
}

void SceneFileLoad::Activate() {
    // The stage stays the same, so the next call asks again.
    if (!allowSceneActivation) {
        return;
    }
    Scene& scene = ActivateScene(services_.graph, *reader_);
    reader_.reset();
    Succeed(&scene);
}

}  // namespace engine
