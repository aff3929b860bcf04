/*
 * Turns a broken authoring rule into an error that says where it happened. The Require functions
 * throw an AuthoringError that knows just the field and the problem; CheckComponentAuthoring
 * catches it around a component's own check and throws a plain std::invalid_argument with the
 * object path and type added. CheckObjectAuthoring stops at the first component that fails.
 */
#include "Engine/Scene/AuthoringRules.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/ErrorSite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>

#include <typeindex>

namespace engine {

AuthoringError::AuthoringError(std::string_view field, const std::string& problem)
    : std::invalid_argument(problem), field_(field) {}

void RequireAbove(std::string_view field, float value, float bound) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; `value <= bound` would let it through.
    if (!(value > bound)) {
        throw AuthoringError(field, fmt::format("must be above {}, got {}", bound, value));
    }
}

void RequireAtLeast(std::string_view field, float value, float bound) {
    if (!(value >= bound)) {
        throw AuthoringError(field, fmt::format("must be at least {}, got {}", bound, value));
    }
}

void RequireSet(std::string_view field, const void* reference) {
    if (!reference) {
        throw AuthoringError(field, "must be set");
    }
}

void CheckComponentAuthoring(const Component& component) {
    try {
        component.CheckAuthoring();
    } catch (const AuthoringError& error) {
        // A type built in code only (a test's) has no registered name.
        const ComponentType* type = component.graph().registry().TypeOf(component);
        // Kept in a local because ErrorSite holds only a view of it until Format has built the
        // message.
        const std::string name =
            type ? type->name() : ReadableTypeName(std::type_index(typeid(component)));
        throw std::invalid_argument(ErrorSite(component.gameObject())
                                        .Component(name)
                                        .Field(error.field())
                                        .Format({}, error.what()));
    }
}

void CheckObjectAuthoring(const GameObject& object) {
    for (const auto& component : object.components()) {
        CheckComponentAuthoring(*component);
    }
}

}  // namespace engine
