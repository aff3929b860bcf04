#pragma once
// The field codecs, included by FieldCodec.h. The plain kinds are read in FieldCodecs.cpp, the
// only place that needs the whole JSON library; the templates (enums, component pointers,
// vectors, glm vectors) reach it through the few helpers in `detail`.
//
// Every codec has Read (throws FieldError and leaves the member as it was), Remap, and
// kHoldsReferences, which lets containers skip re-pointing plain values.

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Transform;
class AnimationCurve;

namespace detail {

/// An integer within [min, max]; a number with a fraction or out of range is an error.
long long ReadInteger(const nlohmann::json& json, long long min, long long max);
/// Exactly `count` numbers, each within float range.
void ReadFloats(const nlohmann::json& json, float* values, int count);
/// The number of elements of an array.
std::size_t ReadArraySize(const nlohmann::json& json);
const nlohmann::json& ArrayElement(const nlohmann::json& json, std::size_t index);
/// Rethrows an element's error with its index in front ("[2]: expected a number, ...").
[[noreturn]] void ThrowAtIndex(std::size_t index, const FieldError& error);
/// Calls `visit` with each member of a JSON object, in file order; not an object is an error.
void ForEachObjectMember(const nlohmann::json& json,
                         const std::function<void(std::string_view, const nlohmann::json&)>& visit);
/// Rethrows a record field's error with its name in front ("name: expected a string, ...").
[[noreturn]] void ThrowAtField(std::string_view name, const FieldError& error);
/// A component reference: null, a component id of the member's type, or an object id whose
/// object carries a component of that type (its first one).
Component* ReadComponentReference(const nlohmann::json& json, ReferenceResolver& refs,
                                  std::type_index memberType,
                                  bool (*isMemberType)(const Component&));

}  // namespace detail

/// Kinds without references: nothing to re-point when a tree is cloned.
struct PlainFieldCodec {
    static constexpr bool kHoldsReferences = false;
    template <class V>
    static void Remap(V&, const ReferenceMap&) {}
};

template <>
struct FieldCodec<bool> : PlainFieldCodec {
    static void Read(bool& value, const nlohmann::json& json, ReferenceResolver& refs);
};

/// Whole numbers only: 3 and 3.0 read, 3.5 is an error.
template <>
struct FieldCodec<int> : PlainFieldCodec {
    static void Read(int& value, const nlohmann::json& json, ReferenceResolver& refs);
};

template <>
struct FieldCodec<float> : PlainFieldCodec {
    static void Read(float& value, const nlohmann::json& json, ReferenceResolver& refs);
};

template <>
struct FieldCodec<double> : PlainFieldCodec {
    static void Read(double& value, const nlohmann::json& json, ReferenceResolver& refs);
};

template <>
struct FieldCodec<std::string> : PlainFieldCodec {
    static void Read(std::string& value, const nlohmann::json& json, ReferenceResolver& refs);
};

/// [x, y, z] Euler degrees, or [x, y, z, w] (normalised; all zero is an error).
template <>
struct FieldCodec<glm::quat> : PlainFieldCodec {
    static void Read(glm::quat& value, const nlohmann::json& json, ReferenceResolver& refs);
};

/// A catalog key as a string, checked against the catalog; "" or null for none.
template <>
struct FieldCodec<AssetKey> : PlainFieldCodec {
    static void Read(AssetKey& value, const nlohmann::json& json, ReferenceResolver& refs);
};

/// Enums by their number, within the range of the underlying type.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainFieldCodec {
    static void Read(E& value, const nlohmann::json& json, ReferenceResolver&) {
        using Underlying = std::underlying_type_t<E>;
        using Limits = std::numeric_limits<Underlying>;
        constexpr long long max =
            std::cmp_greater(Limits::max(), std::numeric_limits<long long>::max())
                ? std::numeric_limits<long long>::max()
                : static_cast<long long>(Limits::max());
        value =
            static_cast<E>(detail::ReadInteger(json, static_cast<long long>(Limits::min()), max));
    }
};

/// glm::vec2, vec3 and vec4: an array of exactly that many numbers.
template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainFieldCodec {
    static void Read(glm::vec<N, float, glm::defaultp>& value, const nlohmann::json& json,
                     ReferenceResolver&) {
        glm::vec<N, float, glm::defaultp> read;
        detail::ReadFloats(json, glm::value_ptr(read), N);
        value = read;
    }
};

/// An object reference: {"ref": "<object id>"} or null.
template <>
struct FieldCodec<GameObject*> {
    static constexpr bool kHoldsReferences = true;
    static void Read(GameObject*& value, const nlohmann::json& json, ReferenceResolver& refs);
    static void Remap(GameObject*& value, const ReferenceMap& map);
};

/// A transform, referenced by its object's id.
template <>
struct FieldCodec<Transform*> {
    static constexpr bool kHoldsReferences = true;
    static void Read(Transform*& value, const nlohmann::json& json, ReferenceResolver& refs);
    static void Remap(Transform*& value, const ReferenceMap& map);
};

/// A pointer to any component type.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool kHoldsReferences = true;
    static void Read(T*& value, const nlohmann::json& json, ReferenceResolver& refs) {
        Component* found =
            detail::ReadComponentReference(json, refs, typeid(T), [](const Component& candidate) {
                return dynamic_cast<const T*>(&candidate) != nullptr;
            });
        value = dynamic_cast<T*>(found);
    }
    static void Remap(T*& value, const ReferenceMap& map) {
        if (value) {
            value = dynamic_cast<T*>(map.Map(const_cast<std::remove_const_t<T>*>(value)));
        }
    }
};

/// A JSON array of any kind above; errors name the element ("[2]: expected a number, ...").
template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr bool kHoldsReferences = FieldCodec<T>::kHoldsReferences;
    static void Read(std::vector<T>& value, const nlohmann::json& json, ReferenceResolver& refs) {
        const std::size_t size = detail::ReadArraySize(json);
        std::vector<T> items;
        items.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            T item{};
            try {
                FieldCodec<T>::Read(item, detail::ArrayElement(json, i), refs);
            } catch (const FieldError& error) {
                detail::ThrowAtIndex(i, error);
            }
            items.push_back(std::move(item));
        }
        value = std::move(items);
    }
    static void Remap(std::vector<T>& value, const ReferenceMap& map) {
        if constexpr (kHoldsReferences) {
            for (T& item : value) {
                FieldCodec<T>::Remap(item, map);
            }
        }
    }
};

/// The fields of a plain record authored inside a component (an element of a list field, say),
/// declared by the record as components declare theirs:
///
///     struct MoveTextureData {
///         std::string name;
///         glm::vec2 moveSpeed{0, 0};
///         static void DescribeFields(auto& fields) {
///             fields.Field("name", &MoveTextureData::name).Field("moveSpeed", ...);
///         }
///     };
template <class R>
class RecordFieldList {
public:
    struct Entry {
        std::string name;
        std::function<void(R&, const nlohmann::json&, ReferenceResolver&)> read;
        std::function<void(R&, const ReferenceMap&)> remap;
    };

    template <class V, class C>
    RecordFieldList& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, R>, "the member must belong to the record type");
        entries_.push_back(
            {std::move(name),
             [member](R& record, const nlohmann::json& json, ReferenceResolver& refs) {
                 FieldCodec<V>::Read(record.*member, json, refs);
             },
             [member](R& record, const ReferenceMap& map) {
                 FieldCodec<V>::Remap(record.*member, map);
             }});
        return *this;
    }

    /// R's fields, described once.
    static const std::vector<Entry>& Of() {
        static const std::vector<Entry> entries = [] {
            RecordFieldList list;
            R::DescribeFields(list);
            return std::move(list.entries_);
        }();
        return entries;
    }

private:
    std::vector<Entry> entries_;
};

template <class R>
concept AuthoredRecord = std::is_class_v<R> && !std::is_base_of_v<Component, R> &&
                         requires(RecordFieldList<R> & fields) {
    R::DescribeFields(fields);
};

/// A JSON object of the record's fields; fields left out keep their values, an unknown one is
/// an error, and errors name the field ("moveSpeed: expected 2 numbers, ...").
template <class R>
struct FieldCodec<R, std::enable_if_t<AuthoredRecord<R>>> {
    static constexpr bool kHoldsReferences = true;
    static void Read(R& value, const nlohmann::json& json, ReferenceResolver& refs) {
        const auto& entries = RecordFieldList<R>::Of();
        R record = value;
        detail::ForEachObjectMember(json, [&](std::string_view key, const nlohmann::json& member) {
            const auto entry = std::find_if(entries.begin(), entries.end(),
                                            [&](const auto& e) { return e.name == key; });
            if (entry == entries.end()) {
                throw FieldError("unknown field \"" + Excerpt(key) + "\"");
            }
            try {
                entry->read(record, member, refs);
            } catch (const FieldError& error) {
                detail::ThrowAtField(key, error);
            }
        });
        value = std::move(record);
    }
    static void Remap(R& value, const ReferenceMap& map) {
        for (const auto& entry : RecordFieldList<R>::Of()) {
            entry.remap(value, map);
        }
    }
};

/// An animation curve (Engine/Math/AnimationCurve.h): an array of keys, each a record
/// {"time", "value", "inTangent", "outTangent"} with the parts left out 0, in strictly increasing
/// time; errors name the key ("[2]: time 0.5 does not come after ...").
template <>
struct FieldCodec<AnimationCurve> : PlainFieldCodec {
    static void Read(AnimationCurve& value, const nlohmann::json& json, ReferenceResolver& refs);
};

}  // namespace engine
