#include "Engine/UI/UiParts.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <typeinfo>
#include <vector>

namespace engine::ui {

namespace {

unsigned Classify(const Component& component) {
    unsigned parts = 0;
    parts |= dynamic_cast<const RectTransform*>(&component) ? kRectTransformPart : 0u;
    parts |= dynamic_cast<const Canvas*>(&component) ? kCanvasPart : 0u;
    parts |= dynamic_cast<const CanvasGroup*>(&component) ? kCanvasGroupPart : 0u;
    parts |= dynamic_cast<const HorizontalLayoutGroup*>(&component) ? kLayoutGroupPart : 0u;
    parts |= dynamic_cast<const Graphic*>(&component) ? kGraphicPart : 0u;
    parts |= dynamic_cast<const Image*>(&component) ? kImagePart : 0u;
    parts |= dynamic_cast<const Text*>(&component) ? kTextPart : 0u;
    return parts;
}

}  // namespace

unsigned UiPartsOf(const Component& component) {
    // Keyed by the address of the type's type_info: should a type have two, it is merely
    // classified twice. `known` grows once per component type seen, never per frame; the
    // direct-mapped cache in front of it answers most look-ups at once.
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned parts = 0;
    };
    static Slot cache[64];
    static std::vector<Slot> known;
    const std::type_info* type = &typeid(component);
    Slot& slot = cache[(reinterpret_cast<std::uintptr_t>(type) >> 4) % std::size(cache)];
    if (slot.type == type) {
        return slot.parts;
    }
    const auto found = std::find_if(known.begin(), known.end(),
                                    [type](const Slot& entry) { return entry.type == type; });
    if (found != known.end()) {
        slot = *found;
    } else {
        slot = known.emplace_back(Slot{type, Classify(component)});
    }
    return slot.parts;
}

RectTransform* RectTransformOf(const GameObject& object) {
    return FindPart<RectTransform, kRectTransformPart>(object);
}

}  // namespace engine::ui
