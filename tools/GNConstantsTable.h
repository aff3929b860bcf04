#pragma once
// The constants generator's output: one header per GNGenerationData, holding a struct of the
// table's name in Gannet::Generated with one function per entry. Each function returns an
// identifier made once, on first use, from the entry's id and display name; its name is the
// display name with "/" written as "__" and " " as "_" ("Items/Bar Food" -> Items__Bar_Food).

#include "Gannet/Core/GNGenerationData.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Gannet::Codegen {

/// The constant's C++ name for `displayName`. Throws GNDataError when the result is not a C++
/// identifier (an empty name, a leading digit, a character other than letters, digits, '_',
/// '/' and ' ').
std::string ConstantName(std::string_view displayName);

/// The header text of `table`; `source` names the database file in the banner. Throws
/// GNDataError, naming the table, for a bad table or identifier name, an entry with a
/// blank id and two entries with the same constant name.
std::string RenderTable(const GNGenerationData& table, std::string_view source);

/// Writes `text` to `path` unless the file already holds exactly that, so that an unchanged
/// table does not make the build recompile its users. Returns whether it wrote. The file is
/// replaced whole (written beside it, then renamed), so a reader never sees half of it.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text);

}  // namespace Gannet::Codegen
