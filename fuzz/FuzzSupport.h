#pragma once
// What the fuzz targets share: scratch folders for the readers that take a path, and a quiet log
// (FuzzSupport.cpp turns the terminal log off before the first input: a target provokes
// thousands of expected errors a second). Each target is one libFuzzer entry point
// (LLVMFuzzerTestOneInput) that hands the input's bytes to one reader of outside text and
// swallows that reader's documented errors; anything else that escapes, and every sanitizer
// report, is a finding.

#include "Engine/Assets/AssetCatalog.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace beach::fuzz {

/// A fresh folder under the temporary folder ($TMPDIR), removed when the process ends normally;
/// a crashed run leaves it behind (beach-fuzz-*).
class ScratchFolder {
public:
    /// An empty folder, or a copy of the folder `copyOf`.
    explicit ScratchFolder(const std::filesystem::path& copyOf = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Writes the bytes to `relative` (folders made as needed) and returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::uint8_t* data,
                                std::size_t size) const;

private:
    std::filesystem::path path_;
};

/// A catalog over a scratch folder whose file `relative` holds each input in turn. The file is
/// there before the catalog scans the folder, so its key resolves from the first input on.
class InputAsset {
public:
    /// The folder starts empty, or as a copy of the folder `copyOf`.
    explicit InputAsset(std::filesystem::path relative, const std::filesystem::path& copyOf = {});

    void Write(const std::uint8_t* data, std::size_t size) const {
        folder_.Write(relative_, data, size);
    }
    engine::AssetCatalog& catalog() { return catalog_; }

private:
    ScratchFolder folder_;
    std::filesystem::path relative_;
    engine::AssetCatalog catalog_;
};

/// The game's assets folder, as the build knows it.
std::filesystem::path AssetsFolder();

/// The input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace beach::fuzz
