/*
 * Chooses the save file's path from the environment and opens the store there, or one in memory
 * when that fails. The path rule takes its variables as arguments, so it can be tried without
 * changing the environment.
 */
#include "Engine/Storage/KeyValueStoreFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/MemoryKeyValueStore.h"
#include "Engine/Storage/SqliteKeyValueStore.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

// Relative values are ignored, as the XDG base directory rules ask: they would name a different
// folder from every working directory.
bool IsUsableFolder(const char* variable) {
    // The null test must come first, as a path cannot be built from null. An empty value is not
    // absolute, so it falls through too.
    return variable != nullptr && std::filesystem::path(variable).is_absolute();
}

}  // namespace

std::filesystem::path DefaultSavePath() {
    return SavePathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path SavePathFor(const char* xdgDataHome, const char* home) {
    if (IsUsableFolder(xdgDataHome))
        return std::filesystem::path(xdgDataHome) / "beach" / "save.db";
    if (IsUsableFolder(home))
        return std::filesystem::path(home) / ".local" / "share" / "beach" / "save.db";
    return "save.db";
}

std::unique_ptr<KeyValueStore> OpenKeyValueStore(const std::filesystem::path& file,
                                                 const KeyValueStoreOpenOptions& options,
                                                 KeyValueStoreOpenReport& report) {
    // Clears what an earlier opening left before Open receives it.
    report = {};
    try {
        // Other exceptions than runtime errors, such as a failed allocation, still reach the
        // caller.
        return SqliteKeyValueStore::Open(file, options, report);
    } catch (const std::runtime_error& error) {
        LogError("save: cannot use {} ({}); this run's progress is kept in memory only",
                 file.string(), error.what());
    }
    report.inMemory = true;
    return std::make_unique<MemoryKeyValueStore>();
}

}  // namespace engine
