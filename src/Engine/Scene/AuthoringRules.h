#pragma once
// The rules a component's authoring keeps: where the component may stand and what its authored
// values may be. A component type states them by overriding Component::CheckAuthoring, which
// throws AuthoringError for a broken rule. They are checked once, when the values are final: the
// scene file reader checks every component it reads (a broken rule is a load error, like a value
// of the wrong kind), and code that builds objects itself checks them before it puts the values
// to use (CheckObjectAuthoring). So no system needs to test an authored value every step.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;

/// A broken authoring rule: the authored field it is about (empty: the component as a whole)
/// and, as what(), what is wrong ("must be above 0, got -1").
class AuthoringError : public std::invalid_argument {
public:
    AuthoringError(std::string_view field, const std::string& problem);
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

/// Throws AuthoringError about `field` unless `value` is above `bound`.
void RequireAbove(std::string_view field, float value, float bound);
/// Throws AuthoringError about `field` unless `value` is `bound` or above.
void RequireAtLeast(std::string_view field, float value, float bound);
/// Throws AuthoringError about `field` unless `reference` is set.
void RequireSet(std::string_view field, const void* reference);

/// Checks the authoring rules of `component`; a broken one throws std::invalid_argument naming
/// the object, the component's registered type and the field.
void CheckComponentAuthoring(const Component& component);
/// The same for every component of `object`, in order.
void CheckObjectAuthoring(const GameObject& object);

}  // namespace engine
