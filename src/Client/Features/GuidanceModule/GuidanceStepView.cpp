/*
 * Polls the guidance service on each Update and copies its current step to the panel, writing only
 * what differs. Init runs the first pass itself, so the line is right before the first Update.
 */
#include "Client/Features/GuidanceModule/GuidanceStepView.h"

#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

namespace Client {

void GuidanceStepView::CheckAuthoring() const {
    engine::RequireSet("panel", panel);
    engine::RequireSet("label", label);
}

void GuidanceStepView::Init() {
    if (!_guidance) {
        throw std::logic_error("guidance line: no GuidanceService is bound");
    }
    Update();
}

void GuidanceStepView::Update() {
    if (!_guidance) {
        return;
    }
    const std::optional<GuidanceStep> step = _guidance->CurrentStep();
    const bool shown = _guidance->enabled() && step.has_value();
    if (panel->activeSelf() != shown) {
        panel->SetActive(shown);
    }
    // shown implies a step, so it can be dereferenced here.
    if (shown && label->text != GuidanceService::TextOf(*step)) {
        label->text = GuidanceService::TextOf(*step);
    }
}

}  // namespace Client
