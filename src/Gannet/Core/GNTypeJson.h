#pragma once
// How scene and graph files write the framework's identifiers (tags, events, scenes, screens,
// buttons, toggles): by id, with the display name alongside for people reading the file:
//     {"id": "4525641c-9f56-4603-a65e-e6718daf859c", "name": "Levels/Level 1"}
// The id is what counts (identifiers are equal by id), so renaming an identifier in its database
// breaks no file. "name" may be left out. null, or an empty id, is the none identifier.
// Including this header lets components author identifier fields (a FieldCodec for every kind).

#include "Engine/Scene/FieldCodec.h"
#include "Gannet/Core/GNType.h"

#include <nlohmann/json_fwd.hpp>

#include <type_traits>

namespace Gannet {

/// The id and name of `json` as above. Throws engine::FieldError for any other form.
GNType ReadGNTypeJson(const nlohmann::json& json);

}  // namespace Gannet

namespace engine {

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_base_of_v<Gannet::GNType, T>>> : PlainFieldCodec {
    static void Read(T& value, const nlohmann::json& json, ReferenceResolver& /*refs*/) {
        const Gannet::GNType read = Gannet::ReadGNTypeJson(json);
        value = T(read.Id(), read.Name());
    }
};

}  // namespace engine
