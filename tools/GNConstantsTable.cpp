#include "GNConstantsTable.h"

#include "Gannet/Core/GNDataError.h"
#include "Gannet/Core/GNType.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace Gannet::Codegen {

namespace {

// The repo's line length.
constexpr std::size_t kColumnLimit = 100;

bool IsIdentifier(std::string_view name) {
    const auto isWordChar = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::all_of(name.begin(), name.end(), isWordChar);
}

// A C++ string literal of `text`; ids and names are plain text, so only quotes and
// backslashes need escaping.
std::string Quoted(std::string_view text, const std::string& table) {
    std::string literal = "\"";
    for (const char c : text) {
        if (std::iscntrl(static_cast<unsigned char>(c))) {
            throw GNDataError(table + ": \"" + std::string(text) + "\" holds a control character");
        }
        if (c == '"' || c == '\\') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + "\"";
}

}  // namespace

std::string ConstantName(std::string_view displayName) {
    std::string name;
    for (const char c : displayName) {
        if (c == '/') {
            name += "__";
        } else if (c == ' ') {
            name += '_';
        } else {
            name += c;
        }
    }
    if (!IsIdentifier(name)) {
        throw GNDataError("display name \"" + std::string(displayName) +
                          "\" does not make a C++ name");
    }
    return name;
}

std::string RenderTable(const GNGenerationData& table, std::string_view source) {
    const std::string& tableName = table.FileName;
    if (!IsIdentifier(tableName) || !IsIdentifier(table.GNType)) {
        throw GNDataError("table \"" + tableName + "\" of identifier class \"" + table.GNType +
                          "\": both must be C++ names");
    }
    std::ostringstream out;
    out << "#pragma once\n"
        << "// Generated from " << source << " by tools/gn_generate; do not edit.\n\n";
    for (const std::string& line : table.Usings) {
        out << line << '\n';
    }
    out << "\nnamespace Gannet::Generated {\n\n";
    if (table.Properties.empty()) {
        out << "struct " << tableName << " {};\n";
    } else {
        out << "struct " << tableName << " {\n";
        std::set<std::string, std::less<>> names;
        for (const auto& [id, displayName] : table.Properties) {
            std::string name;
            try {
                name = ConstantName(displayName);
            } catch (const GNDataError& error) {
                throw GNDataError(tableName + ": " + error.what());
            }
            if (GNType::IsEmptyId(id)) {
                throw GNDataError(tableName + ": \"" + displayName + "\" has no id");
            }
            if (!names.insert(name).second) {
                throw GNDataError(tableName + ": two entries are named " + name);
            }
            // Laid out as clang-format lays it out, so the files pass the repo's formatting.
            const std::string opening = "        static const " + table.GNType + " value(";
            const std::string idArgument = Quoted(id, tableName) + ",";
            const std::string nameArgument = Quoted(displayName, tableName) + ");";
            const bool fits =
                opening.size() + idArgument.size() + 1 + nameArgument.size() <= kColumnLimit;
            out << "    static const " << table.GNType << "& " << name << "() {\n"
                << opening << idArgument;
            if (fits) {
                out << ' ';
            } else {
                out << '\n' << std::string(opening.size(), ' ');
            }
            out << nameArgument << "\n"
                << "        return value;\n"
                << "    }\n";
        }
        out << "};\n";
    }
    out << "\n}  // namespace Gannet::Generated\n";
    return out.str();
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    if (std::ifstream existing(path, std::ios::binary); existing) {
        const std::string current{std::istreambuf_iterator<char>(existing),
                                  std::istreambuf_iterator<char>()};
        if (current == text) {
            return false;
        }
    }
    // Two build folders may run the generator at once: each writes its own file beside the
    // target and the rename replaces the target in one step.
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            throw GNDataError("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw GNDataError("cannot replace " + path.string() + ": " + reason);
    }
    return true;
}

}  // namespace Gannet::Codegen
