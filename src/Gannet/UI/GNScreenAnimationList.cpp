/*
 * Copies authored animation lists and reads them from JSON. Read walks the array, ReadElement
 * checks each object and looks its type up in a table of kinds, and the matching reader creates
 * the animation and fills it through that kind's codec. Problems travel up as FieldError and gain
 * the element's index on the way.
 */
#include "Engine/Core/Excerpt.h"
#include "Gannet/UI/IGNScreenAnimation.h"
#include "Gannet/UI/ScreenAnimations.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Gannet {

GNScreenAnimationList::GNScreenAnimationList(const GNScreenAnimationList& other) {
    *this = other;
}

GNScreenAnimationList& GNScreenAnimationList::operator=(const GNScreenAnimationList& other) {
    // Without this test, assigning a list to itself would clear the very elements it is about to
    // clone.
    if (this != &other) {
        items.clear();
        for (const auto& item : other.items) {
            // The virtual Clone keeps each element's concrete kind. Elements must not be null,
            // here or in Remap, as both call through them.
            items.push_back(item->Clone());
        }
    }
    return *this;
}

namespace {

using AnimationReader = std::unique_ptr<IGNScreenAnimation> (*)(const nlohmann::json& fields,
                                                                engine::ReferenceResolver& refs);

// Each instance creates a different class behind the same signature, which lets the table hold
// plain function pointers.
template <class Kind>
std::unique_ptr<IGNScreenAnimation> ReadAnimation(const nlohmann::json& fields,
                                                  engine::ReferenceResolver& refs) {
    auto animation = std::make_unique<Kind>();
    engine::FieldCodec<Kind>::Read(*animation, fields, refs);
    return animation;
}

struct AnimationKind {
    std::string_view name;
    AnimationReader read;
};

// The names are the values scene files give for "type", so renaming one breaks the files that use
// it. A new kind can be read only once it has a row here.
constexpr AnimationKind kAnimationKinds[] = {
    {"FadeCurveScreenAnimation", &ReadAnimation<FadeCurveScreenAnimation>},
    {"FadeTweenScreenAnimation", &ReadAnimation<FadeTweenScreenAnimation>},
    {"MoveCurveScreenAnimation", &ReadAnimation<MoveCurveScreenAnimation>},
    {"MoveTweenScreenAnimation", &ReadAnimation<MoveTweenScreenAnimation>},
    {"ScaleCurveScreenAnimation", &ReadAnimation<ScaleCurveScreenAnimation>},
    {"ScaleTweenScreenAnimation", &ReadAnimation<ScaleTweenScreenAnimation>},
};

std::unique_ptr<IGNScreenAnimation> ReadElement(const nlohmann::json& element,
                                                engine::ReferenceResolver& refs) {
    if (!element.is_object()) {
        throw engine::FieldError("expected an object {\"type\", \"fields\"}");
    }
    // Stray keys are refused so that a misspelt "fields" fails here; otherwise it would pass for a
    // missing one, which counts as an empty object below.
    for (const auto& [key, value] : element.items()) {
        if (key != "type" && key != "fields") {
            throw engine::FieldError("unknown key \"" + engine::Excerpt(key) + "\"");
        }
    }
    const auto type = element.find("type");
    if (type == element.end() || !type->is_string()) {
        throw engine::FieldError("\"type\" must name an animation kind");
    }
    const std::string& name = type->get_ref<const std::string&>();
    for (const AnimationKind& kind : kAnimationKinds) {
        if (kind.name == name) {
            const auto fields = element.find("fields");
            return kind.read(fields == element.end() ? nlohmann::json::object() : *fields, refs);
        }
    }
    throw engine::FieldError("unknown animation kind \"" + engine::Excerpt(name) + "\"");
}

}  // namespace

}  // namespace Gannet

namespace engine {

void FieldCodec<Gannet::GNScreenAnimationList>::Read(Gannet::GNScreenAnimationList& value,
                                                     const nlohmann::json& json,
                                                     ReferenceResolver& refs) {
    if (!json.is_array()) {
        throw FieldError("expected an array of animations");
    }
    // The list is built aside and moved in at the end, so a bad element leaves value as it was.
    Gannet::GNScreenAnimationList read;
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            read.items.push_back(Gannet::ReadElement(json[i], refs));
        } catch (const FieldError& error) {
            // An error in the third element comes out starting with "[2]: ", since the index
            // counts from zero.
            throw FieldError("[" + std::to_string(i) + "]: " + error.what());
        }
    }
    value = std::move(read);
}

void FieldCodec<Gannet::GNScreenAnimationList>::Remap(Gannet::GNScreenAnimationList& value,
                                                      const ReferenceMap& map) {
    for (const auto& item : value.items) {
        item->Remap(map);
    }
}

}  // namespace engine
