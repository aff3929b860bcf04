#pragma once
// Shared by the render tests: a runtime over a small assets folder written by the test itself
// (materials, a sprite), with the rendering components registered, and helpers that place
// objects.

#include "Engine/App/Runtime.h"
#include "Engine/Render/RegisterRenderComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace engine::render_test {

/// A fresh folder under the system's temporary directory, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("beach-render-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to the file `relative` (folders made as needed) and returns its path.
    std::filesystem::path Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

class RenderFixture : public testing::Test, protected test_support::LogCapture {
protected:
    /// Makes the runtime over the folder as written so far (the catalog scans it once).
    Runtime& Start() {
        runtime_ = std::make_unique<Runtime>(RuntimeSettings{folder.path(), 1});
        RegisterRenderComponents(runtime_->registry);
        return *runtime_;
    }
    Runtime& runtime() { return *runtime_; }

    GameObject& Object(std::string name, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject& object = runtime_->graph.CreateObject(std::move(name));
        object.transform().SetPosition(position);
        return object;
    }

    TemporaryFolder folder;

private:
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::render_test
