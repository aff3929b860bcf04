#pragma once
// The generator's whole run: the constants tables of the framework's databases (tags,
// events, pools, scenes, UI) written as headers into one folder.

#include <filesystem>

namespace Gannet::Codegen {

struct GenerationReport {
    int tables = 0;   ///< tables rendered
    int written = 0;  ///< files whose text changed
};

/// Loads ASSETS/databases/{Tags,Events,Pools,Scenes,UI}.json from the catalog of `assetsDir`
/// and writes each table as `outputDir`/<FileName>.h (see GNConstantsTable.h), making the
/// folder if needed. Throws GNDataError or engine::AssetError naming the file at fault.
GenerationReport GenerateFrameworkTables(const std::filesystem::path& assetsDir,
                                         const std::filesystem::path& outputDir);

}  // namespace Gannet::Codegen
