#pragma once
// A scene: a named set of root objects, loaded from a file or made in code. Scenes are owned by
// the scene graph; the asset layer loads their files.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    /// The file it was loaded from; empty for a scene made in code.
    const std::string& path() const { return path_; }
    /// Unique among the scenes of the process; never reused.
    int handle() const { return handle_; }
    /// Root objects in order (objects already asked to be destroyed included until they go).
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    /// False once unloading was asked for.
    bool isLoaded() const { return loaded_; }

private:
    friend class SceneGraph;
    Scene(std::string name, std::string path, int handle)
        : name_(std::move(name)), path_(std::move(path)), handle_(handle) {}

    std::string name_;
    std::string path_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
