/*
 * Polls the current tool width upgrade each frame and copies it into the x size of the trigger box
 * on the same object.
 */
#include "Client/Features/BeachModule/ControlSandToolWidthView.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Generated/GNTags.h"

#include <stdexcept>
#include <string>

namespace Client {

void ControlSandToolWidthView::Init() {
    GNView::Init();
    const std::string where = "tool width '" + engine::Excerpt(gameObject().name()) + "': ";
    if (!_parameters) {
        throw std::logic_error(where + "no PlayerParametersService is bound");
    }
    _box = gameObject().GetComponent<Gannet::GNBoxTriggerCastEventsProvider>();
    if (!_box) {
        throw std::logic_error(where + "the object has no GNBoxTriggerCastEventsProvider");
    }
}

void ControlSandToolWidthView::Update() {
    // Init looks up the box last, so a null here means that its checks did not all pass.
    if (!_box) {
        return;
    }
    const float width = _parameters->GetCurrentUpgradeValue(
        Gannet::Generated::GNTags::PlayerParameters__CleanToolWidth());
    Gannet::GNBounds bounds = _box->Bounds();
    // The bounds are written back only when the width differs, with their other values as read.
    if (bounds.size.x != width) {
        bounds.size.x = width;
        _box->SetBounds(bounds);
    }
}

}  // namespace Client
