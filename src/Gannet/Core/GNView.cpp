#include "Gannet/Core/GNView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Routines.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Core/GNContextRoot.h"

#include <exception>
#include <stdexcept>

namespace Gannet {

namespace {

// Runs one step of the sequence; false when it failed, which has been logged.
template <class Step>
bool RunStep(const GNView& view, const char* name, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        engine::LogError("{} of '{}' failed: {}", name, view.gameObject().name(), error.what());
    }
    return false;
}

}  // namespace

void GNView::Awake() {
    PreInit();
}

void GNView::Start() {
    if (_container) {
        return;
    }
    IGNContainer* container = GNContextRoot::Container();
    if (!container) {
        throw std::logic_error("view '" + gameObject().name() +
                               "' starts before any context root has made the container");
    }
    container->Inject(this);
}

void GNView::_inject() {
    // The graph stops the routines of a destroyed component, owner by its Component address.
    routines().Start(InitSequence(this), static_cast<const engine::Component*>(this));
}

engine::Routine GNView::InitSequence(GNView* view) {
    if (!RunStep(*view, "Init", [view] { view->Init(); })) {
        co_return;
    }
    co_await engine::NextFrame{};
    RunStep(*view, "PostInit", [view] { view->PostInit(); });
}

}  // namespace Gannet
