/*
 * Builds the text that says where an error is. A site is narrowed step by step, each step
 * returning a copy, and Format then joins the parts that are set in front of the message.
 */
#include "Engine/Scene/ErrorSite.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"

#include <fmt/format.h>

#include <iterator>
#include <vector>

namespace engine {

ErrorSite ErrorSite::Component(std::string_view type) const {
    ErrorSite site = *this;
    // Only a view is stored, so the caller's string must outlive the site.
    site.component_ = type;
    return site;
}

ErrorSite ErrorSite::Field(std::string_view field) const {
    ErrorSite site = *this;
    site.field_ = field;
    return site;
}

std::string ErrorSite::Format(std::string_view file, std::string_view message) const {
    std::string text(file);
    // The first part follows the file after a colon, or starts the line when there is no file;
    // later parts follow a comma.
    const char* separator = file.empty() ? "" : ": ";
    const auto part = [&](std::string_view label, std::string_view value) {
        text += separator;
        fmt::format_to(std::back_inserter(text), "{} \"{}\"", label, Excerpt(value));
        separator = ", ";
    };
    // Paths come from files and may be as deep as a hierarchy goes.
    if (object_) {
        part("object", Excerpt(ObjectPath(*object_)));
    } else if (!objectPath_.empty()) {
        part("object", Excerpt(objectPath_));
    }
    if (!component_.empty()) {
        part("component", component_);
    }
    if (!field_.empty()) {
        part("field", field_);
    }
    // A message with no file and no place stands alone, without a leading colon.
    if (!text.empty()) {
        text += ": ";
    }
    text += message;
    return text;
}

std::string ObjectPath(const GameObject& object) {
    std::vector<const std::string*> names;
    // The walk goes from the object up to its root, so the names are collected backwards and
    // joined in reverse below.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        names.push_back(&t->gameObject().name());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += **it;
    }
    return path;
}

}  // namespace engine
