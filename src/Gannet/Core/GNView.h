#pragma once
// The base of every scene script that needs services. A view is injected from the process-wide
// container (GNContextRoot::Container()) when it starts, unless something injected it earlier
// (the instantiation helper injects a view right after its object is made), and then runs its
// steps: PreInit when its object is created, Init in the call that injects it, PostInit once
// the main loop resumes routines, so every view injected in one call has run Init before any of
// them runs PostInit. An error in Init or PostInit goes to the engine's error log and ends the
// sequence. Views derive from this class, declare GN_TYPE(TheirClass, GNView) and override
// the steps.

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Gannet/Core/GNInjection.h"
#include "Gannet/Core/GNObjectClass.h"
#include "Gannet/Core/IGNContainer.h"
#include "Gannet/Core/IGNInjectable.h"

namespace Gannet {

class GNView : public engine::Component, public virtual IGNInjectable {
    GN_TYPE(GNView, IGNInjectable)
public:
    static void DescribeInjection(GNInjection<GNView>& injection) {
        injection.Field(&GNView::_container).Method(&GNView::_inject);
    }

protected:
    GNView() = default;
    /// A copy (a clone of a template) has not been injected, whatever its original was.
    GNView(const GNView& other) : GNObject(other), IGNInjectable(other), engine::Component(other) {}

    /// When the view's object is created (Awake).
    virtual void PreInit() {}
    /// In the call that injects the view; the marked members are set by then.
    virtual void Init() {}
    /// At the main loop's next resumption of routines after Init.
    virtual void PostInit() {}

    void Awake() final;
    /// Injects the view from the process-wide container unless it was injected already. Throws
    /// std::logic_error when no context root has made the container yet.
    void Start() final;

private:
    // Init now, PostInit at the next resumption; returns to the injector at the wait. The
    // routine belongs to this view, so destroying the view stops it.
    void _inject();
    static engine::Routine InitSequence(GNView* view);

    IGNContainer* _container = nullptr;
};

}  // namespace Gannet
