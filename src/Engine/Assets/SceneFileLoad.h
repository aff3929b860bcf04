#pragma once
// Loading one scene file as an operation over frames: read and parse, build in batches, then
// activate (put every root into a new scene) when allowed.

#include "Engine/Assets/SceneFileReader.h"
#include "Engine/Assets/SceneLoadOperation.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

/// The file for `pathOrKey`: a catalog key first, else a file path. Throws AssetError when it is
/// neither.
std::filesystem::path ResolveSceneFile(const AssetCatalog& catalog, std::string_view pathOrKey);

/// Puts the finished build's roots into a new scene named after the file, path = the file.
Scene& ActivateScene(SceneGraph& graph, SceneFileReader& reader);

class SceneFileLoad final : public SceneLoadOperation {
public:
    /// `unitsPerStep` is read at every step, so a change applies to loads under way.
    SceneFileLoad(const SceneFileServices& services, std::string pathOrKey,
                  const int& unitsPerStep);

private:
    void Advance() override;
    void Read();
    void Build();
    void Activate();

    enum class Stage { Read, Build, Activate };

    SceneFileServices services_;
    std::string pathOrKey_;
    const int& unitsPerStep_;
    Stage stage_ = Stage::Read;
    std::unique_ptr<SceneFileReader> reader_;
};

}  // namespace engine
