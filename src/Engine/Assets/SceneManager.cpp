/*
 * Runs scene loads and unloads as a list of owned operations. The async calls only append to the
 * list; Step advances what it finds there, turns exceptions into failed operations and calls the
 * completion callbacks. LoadScene bypasses the list and builds the whole file within the call. An
 * ended operation stays listed until the next Step begins, so the reference its caller holds
 * remains usable through the callback and up to that point.
 */
#include "Engine/Assets/SceneManager.h"

#include "Engine/Assets/SceneFileLoad.h"
#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Assets/SceneUnload.h"
#include "Engine/Core/Log.h"

#include <stdexcept>

namespace engine {

SceneManager::SceneManager(SceneGraph& graph, const AssetCatalog& catalog, const Layers& layers,
                           Templates& templates)
    : services_{graph, catalog, layers, templates} {}

SceneManager::~SceneManager() = default;

SceneLoadOperation& SceneManager::LoadSceneAsync(std::string pathOrKey) {
    operations_.push_back(
        std::make_unique<SceneFileLoad>(services_, std::move(pathOrKey), unitsPerStep_));
    return *operations_.back();
}

Scene& SceneManager::LoadScene(std::string_view pathOrKey) {
    SceneFileReader reader(services_, ResolveSceneFile(services_.catalog, pathOrKey),
                           SceneFileReader::Kind::Scene);
    reader.BuildAll();
    return ActivateScene(services_.graph, reader);
}

SceneLoadOperation& SceneManager::UnloadSceneAsync(Scene& scene) {
    operations_.push_back(std::make_unique<SceneUnload>(services_.graph, scene));
    return *operations_.back();
}

bool SceneManager::isLoading() const {
    for (const auto& operation : operations_) {
        if (!operation->isDone()) {
            return true;
        }
    }
    return false;
}

void SceneManager::Step() {
    // A nested Step would erase ended operations while the outer loop still indexes the list with
    // its old count.
    if (stepping_) {
        throw std::logic_error("SceneManager::Step called from inside a Step");
    }
    stepping_ = true;
    std::erase_if(operations_, [](const auto& operation) { return operation->isDone(); });
    // Operations started by a callback below wait for the next Step.
    const std::size_t count = operations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap object, not to the vector's element: a callback that starts an
        // operation may reallocate the vector, but the operation itself stays where it is.
        SceneLoadOperation& operation = *operations_[i];
        try {
            operation.Advance();
        } catch (const std::exception& e) {
            operation.Fail(e.what());
        }
        if (operation.isDone() && operation.onCompleted) {
            try {
                operation.onCompleted(operation);
            } catch (const std::exception& e) {
                LogError("scene operation callback failed: {}", e.what());
            }
        }
    }
    stepping_ = false;
}

void SceneManager::SetUnitsPerStep(int units) {
    if (units < 1) {
        throw std::invalid_argument("SceneManager::SetUnitsPerStep: at least 1 unit per step");
    }
    unitsPerStep_ = units;
}

}  // namespace engine
