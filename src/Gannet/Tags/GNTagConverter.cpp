/*
 * Joins a tag's id and name into one string and splits it again at underscores, so a tag survives
 * the round trip only when neither part contains one.
 */
#include "Gannet/Tags/GNTagConverter.h"

#include "Engine/Assets/JsonFile.h"
#include "Engine/Core/Excerpt.h"
#include "Gannet/Core/GNDataError.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Gannet {

nlohmann::json GNTagConverter::Write(const GNTag& tag) {
    return tag.Id() + "_" + tag.Name();
}

GNTag GNTagConverter::Read(const nlohmann::json& json) {
    if (!json.is_string()) {
        throw GNDataError("a tag must be a string \"<id>_<name>\", got " +
                          std::string(engine::JsonKindName(json)));
    }
    const std::string& text = json.get_ref<const std::string&>();
    const std::size_t idEnd = text.find('_');
    if (idEnd == std::string::npos) {
        throw GNDataError("tag \"" + engine::Excerpt(text) +
                          "\" has no underscore between its id and its name");
    }
    // "7_Items/Cash_old" has idEnd 1 and nameEnd 12, so the name is the 10 characters
    // "Items/Cash"; without a second underscore it runs to the end.
    const std::size_t nameEnd = text.find('_', idEnd + 1);
    return GNTag(text.substr(0, idEnd),
                 text.substr(idEnd + 1, nameEnd == std::string::npos ? std::string::npos
                                                                     : nameEnd - idEnd - 1));
}

}  // namespace Gannet
