#pragma once
// Where in a tree of objects an error is: the file (for one read from a file), then the object
// path, the component type and the field, each only where it applies.

#include <string>
#include <string_view>

namespace engine {

class GameObject;

/// The place an error is about. It holds views: build it in the expression
/// that raises the error.
class ErrorSite {
public:
    /// The file (or the tree) as a whole.
    ErrorSite() = default;
    /// An object; its path ("Root/Arm/Hand") is read from the tree when the message is made.
    explicit ErrorSite(const GameObject& object) : object_(&object) {}
    /// An object not built yet, by the path it is to have.
    explicit ErrorSite(std::string_view objectPath) : objectPath_(objectPath) {}

    ErrorSite Component(std::string_view type) const;
    ErrorSite Field(std::string_view field) const;

    /// `file: object "...", component "...", field "...": message`; without a file (an object
    /// built in code) the line starts at the object.
    std::string Format(std::string_view file, std::string_view message) const;

private:
    const GameObject* object_ = nullptr;
    std::string_view objectPath_;
    std::string_view component_;
    std::string_view field_;
};

/// The names from the root of `object`'s tree down to it, joined by '/'.
std::string ObjectPath(const GameObject& object);

}  // namespace engine
