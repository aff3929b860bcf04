// The cache of built meshes: one file per input hash, with a header that lets a damaged or
// foreign file be told from a good one before Detour reads it (Detour trusts its data).

#include "Engine/Core/Excerpt.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh_local.h"

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Bump when the build or the file changes, so that old files are no longer found.
constexpr std::uint32_t kCacheVersion = 1;
constexpr char kMagic[4] = {'B', 'N', 'A', 'V'};

// Written and read as raw memory, in the machine's byte order. The two 4-byte fields come first,
// so the 8-byte ones follow without padding, 32 bytes in all.
struct CacheHeader {
    char magic[4];
    std::uint32_t version;
    std::uint64_t key;
    std::uint64_t size;
    std::uint64_t checksum;
};

// FNV-1a, 64 bits.
class Fnv {
public:
    // Works byte by byte, with the multiplication wrapping at 64 bits. Two calls in a row hash the
    // same as one call on the joined bytes.
    void Add(const void* bytes, std::size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < count; ++i) {
            hash_ = (hash_ ^ p[i]) * 1099511628211ull;
        }
    }
    // The count goes in first so that neighbouring lists stay distinct: without it {1, 2}, {3} and
    // {1}, {2, 3} would hash alike.
    template <class T>
    void AddAll(const std::vector<T>& values) {
        const std::uint64_t count = values.size();
        Add(&count, sizeof count);
        Add(values.data(), values.size() * sizeof(T));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t Checksum(const NavMeshBlob& blob) {
    Fnv fnv;
    fnv.AddAll(blob);
    return fnv.value();
}

// The key is padded to 16 hex digits: 255 gives 00000000000000ff.navmesh.
std::filesystem::path CachePath(const std::filesystem::path& folder, std::uint64_t key) {
    return folder / fmt::format("{:016x}.navmesh", key);
}

// An unset (null) or empty variable is ruled out before a path is made from it.
bool IsAbsoluteFolder(const char* path) {
    return path && *path && std::filesystem::path(path).is_absolute();
}

}  // namespace

std::filesystem::path DefaultNavMeshCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); IsAbsoluteFolder(cache)) {
        return std::filesystem::path(cache) / "beach" / "navmesh";
    }
    if (const char* home = std::getenv("HOME"); IsAbsoluteFolder(home)) {
        return std::filesystem::path(home) / ".cache" / "beach" / "navmesh";
    }
    return {};
}

// Has to cover everything the build reads: a setting left out here would let a mesh built with its
// old value be found again. Floats go in by their bits, so the smallest change gives a new key.
std::uint64_t HashNavMeshInput(const NavMeshInput& input, const NavMeshSettings& settings) {
    Fnv fnv;
    fnv.Add(&kCacheVersion, sizeof kCacheVersion);
    const float values[] = {settings.agentRadius, settings.agentHeight, settings.agentClimb,
                            settings.maxSlope,    settings.cellSize,    settings.cellHeight};
    fnv.Add(values, sizeof values);
    fnv.AddAll(input.vertices);
    fnv.AddAll(input.triangles);
    fnv.AddAll(input.carving);
    return fnv.value();
}

// Gives an empty blob when there is no usable file: silently when it cannot be opened, with a
// warning when it fails a check.
NavMeshBlob ReadCachedNavMesh(const std::filesystem::path& folder, std::uint64_t key) {
    const std::filesystem::path path = CachePath(folder, key);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    CacheHeader header{};
    NavMeshBlob blob;
    // The size is held against the file's real length before the buffer is resized, so a damaged
    // header cannot ask for a huge allocation.
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) &&
        std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kCacheVersion &&
        header.key == key && header.size <= std::filesystem::file_size(path)) {
        blob.resize(header.size);
        file.read(reinterpret_cast<char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
        // Reaching the end of the file right after the blob shows that nothing trails it; the
        // checksum is only worked out once the length fits.
        if (file && file.peek() == std::char_traits<char>::eof() &&
            Checksum(blob) == header.checksum) {
            return blob;
        }
    }
    LogWarning("the cached navigation mesh {} is damaged: it is built again",
               Excerpt(path.string()));
    return {};
}

void WriteCachedNavMesh(const std::filesystem::path& folder, std::uint64_t key,
                        const NavMeshBlob& blob) {
    const std::filesystem::path path = CachePath(folder, key);
    std::error_code error;
    // A failure is not acted on yet, but it stays in error and so prevents the rename below.
    std::filesystem::create_directories(folder, error);
    // Written aside and renamed, so a run stopped halfway leaves no half file under the key.
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        CacheHeader header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.version = kCacheVersion;
        header.key = key;
        header.size = blob.size();
        header.checksum = Checksum(blob);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(blob.data()),
                   static_cast<std::streamsize>(blob.size()));
        // A failed open or write leaves the stream failed, so this one test covers them all, along
        // with bytes still buffered. The block then closes the file before it is renamed.
        if (!file.flush()) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) {
        std::filesystem::rename(partial, path, error);
    }
    if (error) {
        // This overwrites error, so the warning names the folder but not the cause.
        std::filesystem::remove(partial, error);
        LogWarning("the navigation mesh cannot be kept in {}: it is built again next time",
                   Excerpt(folder.string()));
    }
}

}  // namespace engine
