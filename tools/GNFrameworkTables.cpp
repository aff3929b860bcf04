/*
 * Turns the listed databases into C++ headers, passing each through the loader, its own list of
 * tables, the renderer and the file writer in turn; an exception ends the run and leaves headers
 * already written in place.
 */
#include "GNFrameworkTables.h"

#include "Engine/Assets/AssetCatalog.h"
#include "GNConstantsTable.h"
#include "Gannet/Core/GNDatabaseLoader.h"

#include <string>
#include <vector>

namespace Gannet::Codegen {

namespace {

// Catalog keys carry no extension; PathOf supplies the real file for the banner.
constexpr const char* kFrameworkDatabases[] = {
    "databases/Tags", "databases/Events", "databases/Pools", "databases/Scenes", "databases/UI"};

}  // namespace

GenerationReport GenerateFrameworkTables(const std::filesystem::path& assetsDir,
                                         const std::filesystem::path& outputDir) {
    const engine::AssetCatalog catalog(assetsDir);
    const GNDatabaseLoader loader;
    std::filesystem::create_directories(outputDir);
    GenerationReport report;
    for (const char* key : kFrameworkDatabases) {
        const auto database = loader.Load(catalog, key);
        std::vector<GNGenerationData> generationData;
        database->GetGenerationData(generationData);
        // The banner names the file as it sits in the tree ("assets/databases/Tags.json").
        const std::string source =
            catalog.PathOf(key)->lexically_relative(catalog.root().parent_path()).string();
        for (const GNGenerationData& table : generationData) {
            const std::string text = RenderTable(table, source);
            // The bool result adds 1 for a file written and 0 for one left alone, so a repeat run
            // over nine unchanged tables reports 9 tables, 0 written.
            report.written += WriteIfChanged(outputDir / (table.FileName + ".h"), text);
            ++report.tables;
        }
    }
    return report;
}

}  // namespace Gannet::Codegen
