// The plain field codecs and the JSON helpers of the templated ones (see FieldCodecs.inl).

#include "Engine/Core/Excerpt.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/FieldCodec.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TypeName.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

namespace {

using nlohmann::json;

// What a value is, for "expected X, got Y".
std::string Describe(const json& value) {
    // The array case gives the length, so [1, 2] read into a three-number field says "expected an
    // array of 3 numbers, got an array of 2". Numbers of each storage kind read the same here;
    // callers that care about fractions or range print the value itself.
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return value.empty() ? "an empty array" : fmt::format("an array of {}", value.size());
        case json::value_t::object:
            return "an object";
        case json::value_t::binary:
        case json::value_t::discarded:
            break;
    }
    return "an unreadable value";
}

// Never returns, which is why ReadReferenceId can end on this call although it has a return type.
[[noreturn]] void ThrowMismatch(std::string_view expected, const json& found) {
    throw FieldError(fmt::format("expected {}, got {}", expected, Describe(found)));
}

float ReadFloat(const json& value) {
    if (!value.is_number()) {
        ThrowMismatch("a number", value);
    }
    const double number = value.get<double>();
    // The range is tested in double, before narrowing, because converting a double beyond float's
    // range to float is undefined. 1e39 is refused here, while 0.1 passes and is rounded to a
    // float.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw FieldError(fmt::format("expected a number within float range, got {}", value.dump()));
    }
    return static_cast<float>(number);
}

// The local id of a reference, or nothing for null.
std::optional<std::string_view> ReadReferenceId(const json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    // Exactly one member is accepted, so {"ref": "a", "x": 1} is refused instead of having its
    // extra member ignored.
    if (value.is_object() && value.size() == 1) {
        const auto ref = value.find("ref");
        if (ref != value.end() && ref->is_string()) {
            // The view points into the string inside the JSON value, so it must not outlive that
            // value.
            return std::string_view(ref->get_ref<const std::string&>());
        }
    }
    ThrowMismatch(R"(a reference {"ref": "<id>"} or null)", value);
}

// Shared by the GameObject* and Transform* codecs, which both take an object's id or null.
GameObject* ReadObjectReference(const json& value, ReferenceResolver& refs) {
    const std::optional<std::string_view> id = ReadReferenceId(value);
    if (!id) {
        return nullptr;
    }
    // Component ids are tried first so that a component's id gets its own message. Null means the
    // id names an object, which the last line then resolves; an unknown id throws from the
    // resolver.
    if (refs.ResolveComponentId(*id)) {
        throw FieldError(
            fmt::format("expected an object reference, '{}' is a component", Excerpt(*id)));
    }
    return &refs.ResolveObject(*id);
}

}  // namespace

namespace detail {

// Both bounds are inclusive. The three branches follow how the JSON library stored the number,
// since each storage kind needs its own comparison to avoid a lossy or overflowing conversion.
long long ReadInteger(const json& value, long long min, long long max) {
    if (!value.is_number()) {
        ThrowMismatch("an integer", value);
    }
    const auto outOfRange = [&]() -> FieldError {
        return FieldError(
            fmt::format("expected an integer from {} to {}, got {}", min, max, value.dump()));
    };
    // Whole numbers written as floats are accepted: 3.0 and 1e3 give 3 and 1000, while 3.5 is
    // refused. The range must be checked before the cast, which is undefined for a double that
    // long long cannot hold.
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::trunc(number) != number) {
            throw FieldError(fmt::format("expected an integer, got {}", value.dump()));
        }
        // max + 1 is exact in double even where max itself is not (2^63 - 1).
        if (number < static_cast<double>(min) || number >= static_cast<double>(max) + 1.0) {
            throw outOfRange();
        }
        return static_cast<long long>(number);
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        // std::cmp_greater compares the mathematical values; a plain > would first convert max to
        // unsigned and turn a negative max into a huge number.
        if (std::cmp_greater(number, max)) {
            throw outOfRange();
        }
        return static_cast<long long>(number);
    }
    const auto number = value.get<long long>();
    if (number < min || number > max) {
        throw outOfRange();
    }
    return number;
}

// The caller provides room for count floats. Elements are written as they are read, so a bad
// element leaves the earlier ones already overwritten; the rotation codec therefore reads into
// locals first.
void ReadFloats(const json& value, float* values, int count) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(count)) {
        ThrowMismatch(fmt::format("an array of {} numbers", count), value);
    }
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Adds the position to the element's error: [1, "x", 3] reports "[1]: expected a number,
        // got a string".
        try {
            values[i] = ReadFloat(value[index]);
        } catch (const FieldError& error) {
            ThrowAtIndex(index, error);
        }
    }
}

void ForEachObjectMember(const json& value,
                         const std::function<void(std::string_view, const json&)>& visit) {
    if (!value.is_object()) {
        ThrowMismatch("an object", value);
    }
    // Members come in the JSON object's own iteration order, and an exception from visit ends the
    // loop.
    for (const auto& [key, member] : value.items()) {
        visit(key, member);
    }
}

// An inner message that starts with an index joins the name directly: "points" and "[2]: expected
// a number" give "points[2]: expected a number". Any other message follows a colon, as in "speed:
// expected a number".
void ThrowAtField(std::string_view name, const FieldError& error) {
    const std::string_view inner = error.what();
    throw FieldError(inner.starts_with('[') ? fmt::format("{}{}", name, inner)
                                            : fmt::format("{}: {}", name, inner));
}

std::size_t ReadArraySize(const json& value) {
    if (!value.is_array()) {
        ThrowMismatch("an array", value);
    }
    return value.size();
}

const json& ArrayElement(const json& value, std::size_t index) {
    // An index past the end throws the JSON library's own exception, not FieldError, so keep the
    // index below what ReadArraySize returned.
    return value.at(index);
}

// Meant to be called while the error travels outwards: each enclosing array puts its index in
// front of what the inner one reported.
void ThrowAtIndex(std::size_t index, const FieldError& error) {
    const std::string_view inner = error.what();
    // Nested arrays read "[1][2]: ...".
    throw FieldError(inner.starts_with('[') ? fmt::format("[{}]{}", index, inner)
                                            : fmt::format("[{}]: {}", index, inner));
}

// The test isMemberType decides what matches; memberType only supplies the name for messages.
Component* ReadComponentReference(const json& value, ReferenceResolver& refs,
                                  std::type_index memberType,
                                  bool (*isMemberType)(const Component&)) {
    const std::optional<std::string_view> id = ReadReferenceId(value);
    if (!id) {
        return nullptr;
    }
    // An id that names a component must itself be of the member's type. On a mismatch the
    // component's object is not searched for a better one.
    if (Component* component = refs.ResolveComponentId(*id)) {
        if (!isMemberType(*component)) {
            throw FieldError(fmt::format("expected a {} reference, '{}' is a {}",
                                         ReadableTypeName(memberType), Excerpt(*id),
                                         ReadableTypeName(typeid(*component))));
        }
        return component;
    }
    const GameObject& object = refs.ResolveObject(*id);
    // With several matches the earliest in the object's component order wins, so reordering
    // components can change what such a reference means.
    for (const auto& component : object.components()) {
        if (isMemberType(*component)) {
            return component.get();
        }
    }
    throw FieldError(fmt::format("expected a {} reference, object '{}' has no {}",
                                 ReadableTypeName(memberType), Excerpt(*id),
                                 ReadableTypeName(memberType)));
}

}  // namespace detail

void FieldCodec<bool>::Read(bool& value, const json& source, ReferenceResolver&) {
    // Nothing is coerced: 0, 1 and "true" are refused.
    if (!source.is_boolean()) {
        ThrowMismatch("a boolean", source);
    }
    value = source.get<bool>();
}

void FieldCodec<int>::Read(int& value, const json& source, ReferenceResolver&) {
    // ReadInteger has already held the number within int's limits, so the cast loses nothing.
    value = static_cast<int>(detail::ReadInteger(source, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
}

void FieldCodec<float>::Read(float& value, const json& source, ReferenceResolver&) {
    value = ReadFloat(source);
}

void FieldCodec<double>::Read(double& value, const json& source, ReferenceResolver&) {
    if (!source.is_number()) {
        ThrowMismatch("a number", source);
    }
    value = source.get<double>();
}

void FieldCodec<std::string>::Read(std::string& value, const json& source, ReferenceResolver&) {
    if (!source.is_string()) {
        ThrowMismatch("a string", source);
    }
    value = source.get<std::string>();
}

void FieldCodec<glm::quat>::Read(glm::quat& value, const json& source, ReferenceResolver&) {
    // The length selects the notation: three numbers are Euler angles in degrees, four are a
    // quaternion.
    if (source.is_array() && source.size() == 3) {
        glm::vec3 degrees;
        detail::ReadFloats(source, glm::value_ptr(degrees), 3);
        value = QuatFromEulerDegrees(degrees);
        return;
    }
    if (source.is_array() && source.size() == 4) {
        float xyzw[4];
        detail::ReadFloats(source, xyzw, 4);
        // The file's order is x, y, z, w but this constructor is given w first, so [0, 0, 0, 1] is
        // the identity.
        const glm::quat rotation(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
        // A zero quaternion names no rotation, so it is reported before normalizing. Components so
        // small that their squares underflow to 0 are refused too. Other lengths are accepted: [0,
        // 0, 0, 2] becomes the identity.
        if (glm::dot(rotation, rotation) == 0.0f) {
            throw FieldError("expected a rotation, got a quaternion of length 0");
        }
        value = glm::normalize(rotation);
        return;
    }
    ThrowMismatch("an array of 3 Euler angles in degrees or 4 numbers x, y, z, w", source);
}

void FieldCodec<AssetKey>::Read(AssetKey& value, const json& source, ReferenceResolver& refs) {
    if (source.is_null()) {
        value = AssetKey{};
        return;
    }
    if (!source.is_string()) {
        ThrowMismatch("an asset key (a string)", source);
    }
    const auto& key = source.get_ref<const std::string&>();
    // An empty key means no asset, as null does, and skips the catalog check. The member is
    // assigned only after the check, so a key the catalog lacks leaves it unchanged.
    if (!key.empty()) {
        refs.CheckAssetKey(key);
    }
    value.key = key;
}

void FieldCodec<GameObject*>::Read(GameObject*& value, const json& source,
                                   ReferenceResolver& refs) {
    value = ReadObjectReference(source, refs);
}

void FieldCodec<GameObject*>::Remap(GameObject*& value, const ReferenceMap& map) {
    // Null stays null and never reaches the map. A target outside the cloned tree maps to itself,
    // so the copy goes on pointing at the same object.
    if (value) {
        value = map.Map(value);
    }
}

void FieldCodec<Transform*>::Read(Transform*& value, const json& source, ReferenceResolver& refs) {
    GameObject* object = ReadObjectReference(source, refs);
    // A transform has no id of its own here: the reference names the object, and its transform is
    // taken.
    value = object ? &object->transform() : nullptr;
}

void FieldCodec<Transform*>::Remap(Transform*& value, const ReferenceMap& map) {
    if (value) {
        // The map knows objects and components, not transforms, so the way leads through the
        // owning object to its copy's transform.
        value = &map.Map(&value->gameObject())->transform();
    }
}

}  // namespace engine
