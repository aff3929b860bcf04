#pragma once
// One animation a ScreenAnimationView plays when its screen is shown or closed: DoAction starts
// it on the screen's canvas group and returns the task that completes when it is over; Reset
// stops it (a curve animation freezes where it is, a tween animation jumps to its end) and
// completes it.
//
// Authored in a view's list as {"type": "FadeTweenScreenAnimation", "fields": {...}}; the
// kinds are those of ScreenAnimations.h.

#include "Engine/Scene/FieldCodec.h"
#include "Gannet/UI/GNTask.h"

#include <memory>
#include <vector>

namespace engine::ui {
class CanvasGroup;
}

namespace Gannet {

class IGNScreenAnimation {
public:
    virtual ~IGNScreenAnimation() = default;

    virtual GNTask DoAction(engine::ui::CanvasGroup& canvasGroup) = 0;
    virtual void Reset() = 0;

    /// A copy with the same authored fields, for cloned views.
    virtual std::unique_ptr<IGNScreenAnimation> Clone() const = 0;
    /// Re-points the authored references of a clone.
    virtual void Remap(const engine::ReferenceMap& map) = 0;
};

/// An authored list of animations; copies clone every element.
class GNScreenAnimationList {
public:
    GNScreenAnimationList() = default;
    GNScreenAnimationList(const GNScreenAnimationList& other);
    GNScreenAnimationList& operator=(const GNScreenAnimationList& other);
    GNScreenAnimationList(GNScreenAnimationList&&) = default;
    GNScreenAnimationList& operator=(GNScreenAnimationList&&) = default;

    std::vector<std::unique_ptr<IGNScreenAnimation>> items;
};

}  // namespace Gannet

namespace engine {

/// A JSON array of {"type": <kind>, "fields": {...}}; an unknown kind or field is an error
/// naming the element.
template <>
struct FieldCodec<Gannet::GNScreenAnimationList> {
    static constexpr bool kHoldsReferences = true;
    static void Read(Gannet::GNScreenAnimationList& value, const nlohmann::json& json,
                     ReferenceResolver& refs);
    static void Remap(Gannet::GNScreenAnimationList& value, const ReferenceMap& map);
};

}  // namespace engine
