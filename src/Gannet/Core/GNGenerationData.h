#pragma once
// One constants table the generator in tools/ writes for a database: a struct named FileName
// in Gannet::Generated, in a header of the same name, with one function per entry returning
// an identifier of class GNType made from the entry's id and display name.

#include <string>
#include <utility>
#include <vector>

namespace Gannet {

struct GNGenerationData {
    /// The table's name, which is also its file's name ("GNTags").
    std::string FileName;
    /// Lines written at the top of the file: the includes its identifiers need.
    std::vector<std::string> Usings;
    /// The identifier class of the constants, as its name ("GNTag").
    std::string GNType;
    /// One entry per constant, in database order: the item's id and its display name.
    std::vector<std::pair<std::string, std::string>> Properties;
};

}  // namespace Gannet
