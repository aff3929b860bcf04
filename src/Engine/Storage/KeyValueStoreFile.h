#pragma once
// Where the save file lives and how the game opens it. A sound file is used as it is; a damaged
// or foreign one is moved aside and a fresh store started in its place; a place that cannot hold
// a file at all, or holds something other than a regular file there (a folder, a FIFO, a
// device), leaves the game running on a store in memory. Opening never throws for a bad file
// and logs one error line for each of these problems.

#include "Engine/Storage/KeyValueStore.h"

#include <filesystem>
#include <memory>

namespace engine {

struct KeyValueStoreOpenOptions {
    /// Start from an empty store: every saved value is deleted (the --reset-save option).
    bool reset = false;
};

/// What opening found, for a caller that shows or records it; the log has the details.
struct KeyValueStoreOpenReport {
    /// The new name of a damaged or foreign file that was moved aside; empty when none was.
    std::filesystem::path movedAside;
    /// True when no file could be used: the store lives in memory and this run is not saved.
    bool inMemory = false;
};

/// `$XDG_DATA_HOME/beach/save.db`, else `$HOME/.local/share/beach/save.db`, else `save.db` in
/// the working directory. A variable counts only when it holds an absolute path.
std::filesystem::path DefaultSavePath();
/// The same rule for given values of the two variables; null stands for an unset variable.
std::filesystem::path SavePathFor(const char* xdgDataHome, const char* home);

/// The store kept in `file` (its folders are created), or a store in memory when the file
/// cannot be used at all. Never null. `report` is overwritten.
std::unique_ptr<KeyValueStore> OpenKeyValueStore(const std::filesystem::path& file,
                                                 const KeyValueStoreOpenOptions& options,
                                                 KeyValueStoreOpenReport& report);

}  // namespace engine
