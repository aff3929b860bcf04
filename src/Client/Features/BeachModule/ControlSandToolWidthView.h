#pragma once
// On the cleaning tool's contact body: keeps the width (world x) of its box trigger cast at the
// "PlayerParameters/CleanToolWidth" upgrade, so an upgrade widens the swath from the next frame.

#include "Client/Services/PlayerParametersService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/ECS/Physics3D/GNBoxTriggerCastEventsProvider.h"

namespace Client {

class ControlSandToolWidthView : public Gannet::GNView {
    GN_TYPE(ControlSandToolWidthView, GNView)
public:
    ControlSandToolWidthView() = default;
    /// A copy finds its own box.
    ControlSandToolWidthView(const ControlSandToolWidthView& other)
        : GNObject(other), IGNInjectable(other), GNView(other) {}

    static void DescribeInjection(Gannet::GNInjection<ControlSandToolWidthView>& injection) {
        injection.Field(&ControlSandToolWidthView::_parameters);
    }
    static void DescribeFields(engine::FieldList<ControlSandToolWidthView>& /*fields*/) {}

protected:
    /// Throws std::logic_error, which leaves the view inert, when no PlayerParametersService is
    /// bound or the object has no GNBoxTriggerCastEventsProvider.
    void Init() override;
    void Update() override;

private:
    PlayerParametersService* _parameters = nullptr;
    Gannet::GNBoxTriggerCastEventsProvider* _box = nullptr;
};

}  // namespace Client
