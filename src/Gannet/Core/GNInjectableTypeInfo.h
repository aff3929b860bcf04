#pragma once
// What injection needs of one injectable class, computed once per class: its marked fields,
// properties and methods, each list holding the class's own members first and then those of
// its bases (nearest base first), every member once.

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Gannet {

class GNObject;
class IGNContainer;

/// Fills one marked member of `target` (a field or property) or calls one marked method, with
/// values resolved from `container`. Errors thrown by a setter or a method propagate.
using GNInjectionStep = std::function<void(GNObject& target, const IGNContainer& container)>;

/// The marked members declared by one class, in declaration order (no inherited ones).
struct GNInjectionPoints {
    std::vector<GNInjectionStep> fields;
    std::vector<GNInjectionStep> properties;
    std::vector<GNInjectionStep> methods;
};

class GNInjectableTypeInfo {
public:
    GNInjectableTypeInfo(std::type_index type, std::string name, GNInjectionPoints members)
        : type_(type), name_(std::move(name)), members_(std::move(members)) {}

    /// The class described.
    std::type_index Type() const { return type_; }
    /// Run first, in order.
    const std::vector<GNInjectionStep>& InjectableFields() const { return members_.fields; }
    /// Run after the fields, in order.
    const std::vector<GNInjectionStep>& InjectableProperties() const { return members_.properties; }
    /// Run last, in order.
    const std::vector<GNInjectionStep>& InjectableMethods() const { return members_.methods; }
    /// The class's name.
    const std::string& ToString() const { return name_; }

private:
    std::type_index type_;
    std::string name_;
    GNInjectionPoints members_;
};

}  // namespace Gannet
