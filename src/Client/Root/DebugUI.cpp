/*
 * Drives two debug labels from the component's life cycle. Awake registers the console commands,
 * Start fills the version label once or destroys the object outside debug, and Update rewrites the
 * frame-rate label when the rounded number changes. OnDestroy uses the console pointer that Awake
 * stored, so Awake must have run first.
 */
#include "Client/Root/DebugUI.h"

#include "Engine/App/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/AuthoringRules.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNDebug.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace Client {

void DebugUI::CheckAuthoring() const {
    engine::RequireSet("fpsLabel", fpsLabel);
    engine::RequireSet("versionLabel", versionLabel);
}

void DebugUI::Awake() {
    // Kept: the runtime may be going away by the time this object is destroyed.
    console_ = &engine::Runtime::Of(graph()).console;
    engine::Console& console = *console_;
    console.Register(kEnableCommand, "", [this](auto) {
        EnableDebugView();
        return std::string("debug view shown");
    });
    console.Register(kDisableCommand, "", [this](auto) {
        DisableDebugView();
        return std::string("debug view hidden");
    });
}

void DebugUI::Start() {
    if (!Gannet::GNDebug::IsDebug()) {
        graph().Destroy(gameObject());
        return;
    }
    versionLabel->text = _buildVersionData.Version();
}

void DebugUI::Update() {
    const float frameTime = time().smoothDeltaTime();
    // A zero frame time must not reach the division below: its infinite result has no integer to
    // round to.
    if (!Gannet::GNDebug::IsDebug() || frameTime <= 0.0f) {
        return;
    }
    // Rounded to the nearest whole frame: 0.018 s gives 55.6 and shows 56.
    const int fps = static_cast<int>(std::lround(1.0f / frameTime));
    // shownFps_ starts at -1, which no positive rate rounds to, so the first measured rate is
    // written.
    if (fps == shownFps_) {
        return;
    }
    // Into the same buffer each time: a steady frame rate costs no allocation.
    shownFps_ = fps;
    fpsText_.clear();
    fmt::format_to(std::back_inserter(fpsText_), "FPS: {}", fps);
    fpsLabel->text.assign(fpsText_);
}

void DebugUI::OnDestroy() {
    // Both callbacks capture this, so neither may stay registered once the object is gone.
    console_->Unregister(kEnableCommand);
    console_->Unregister(kDisableCommand);
}

void DebugUI::EnableDebugView() {
    _isEnabled = true;
    ShowLabels(true);
}

void DebugUI::DisableDebugView() {
    _isEnabled = false;
    ShowLabels(false);
}

void DebugUI::ShowLabels(bool shown) {
    fpsLabel->gameObject().SetActive(shown);
    versionLabel->gameObject().SetActive(shown);
}

}  // namespace Client
