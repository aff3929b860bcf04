#pragma once
// A scene load or unload in progress. The SceneManager owns it and advances it once per frame;
// the reference handed out stays valid until the Step after the operation ended.

#include <functional>
#include <string>

namespace engine {

class Scene;

class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    /// 0..1. A load reaches 0.1 once the file is parsed, moves towards 0.9 while its objects are
    /// built, holds at 0.9 while activation is not allowed, and is 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// The loaded scene once activated; null before that, after a failure, and for an unload.
    Scene* scene() const { return scene_; }
    /// Why the operation failed; empty unless it did.
    const std::string& error() const { return error_; }

    /// A load puts its scene into the world only while this is true.
    bool allowSceneActivation = true;
    /// Called once when the operation ends, on success and on failure alike.
    std::function<void(SceneLoadOperation&)> onCompleted;

protected:
    SceneLoadOperation() = default;

    /// One frame's work; ends with Succeed or Fail at some call.
    virtual void Advance() = 0;
    void SetProgress(float progress) { progress_ = progress; }
    void Succeed(Scene* scene);
    /// Ends the operation with `error`, which is logged as one error line.
    void Fail(std::string error);

private:
    friend class SceneManager;

    float progress_ = 0.0f;
    bool done_ = false;
    Scene* scene_ = nullptr;
    std::string error_;
};

}  // namespace engine
