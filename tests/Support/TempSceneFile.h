/*
 * Writes the given JSON to disk on construction, so a test can hand its own scene text to code
 * that loads by path; the path holds only while the object lives.
 */
#pragma once
// A scene file of the test's own, in a fresh temporary folder removed with the object.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

class TempSceneFile {
public:
    explicit TempSceneFile(const std::string& json) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "beach-scene-XXXXXX").string();
        // mkdtemp replaces the X's in place, so folder_ can be taken from the string only after
        // this succeeds.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
        std::ofstream(path()) << json;
    }
    ~TempSceneFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempSceneFile(const TempSceneFile&) = delete;
    TempSceneFile& operator=(const TempSceneFile&) = delete;

    std::string path() const { return (folder_ / "Authored.json").string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace test_support
