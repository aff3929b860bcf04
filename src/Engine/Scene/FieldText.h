#pragma once
// A component field's value as short text, for the debug overlay's inspector: numbers, flags,
// texts, vectors and asset keys as they read, a reference by the name of its object, a list by
// its length and a record or curve by its kind.

#include "Engine/Scene/Component.h"
#include "Engine/Scene/FieldCodec.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

template <class V>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class V>
std::string FieldText(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<V>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return '"' + value + '"';
    } else if constexpr (std::is_same_v<V, AssetKey>) {
        return value.empty() ? "none" : value.key;
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        return fmt::format("({:g}, {:g}, {:g}, {:g})", value.x, value.y, value.z, value.w);
    } else if constexpr (std::is_same_v<V, glm::vec2>) {
        return fmt::format("({:g}, {:g})", value.x, value.y);
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return fmt::format("({:g}, {:g}, {:g})", value.x, value.y, value.z);
    } else if constexpr (std::is_same_v<V, glm::vec4>) {
        return fmt::format("({:g}, {:g}, {:g}, {:g})", value.x, value.y, value.z, value.w);
    } else if constexpr (std::is_same_v<V, GameObject*>) {
        return value ? value->name() : "none";
    } else if constexpr (std::is_pointer_v<V>) {
        return value ? value->gameObject().name() : "none";
    } else if constexpr (IsVector<V>::value) {
        return fmt::format("[{} items]", value.size());
    } else {
        return "{...}";
    }
}

}  // namespace engine
