#include "FuzzSupport.h"

#include "Engine/Core/Log.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

// libFuzzer calls it once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetTerminalLogEnabled(false);
    return 0;
}

namespace beach::fuzz {

ScratchFolder::ScratchFolder(const std::filesystem::path& copyOf) {
    std::string pattern = (std::filesystem::temp_directory_path() / "beach-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
    if (!copyOf.empty()) {
        std::filesystem::copy(copyOf, path_, std::filesystem::copy_options::recursive);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path ScratchFolder::Write(const std::filesystem::path& relative,
                                           const std::uint8_t* data, std::size_t size) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // A new file each time: ext4 flushes a file truncated and rewritten to the disk when it is
    // closed, which would make each input wait for the disk.
    std::filesystem::remove(file);
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

InputAsset::InputAsset(std::filesystem::path relative, const std::filesystem::path& copyOf)
    : folder_(copyOf),
      relative_(std::move(relative)),
      catalog_((folder_.Write(relative_, nullptr, 0), folder_.path())) {}

std::filesystem::path AssetsFolder() {
    return BEACH_ASSETS_DIR;
}

}  // namespace beach::fuzz
