#pragma once
// One row of the upgrade pop-up: a player parameter's icon and name, its current and next
// values and the upgrade button with the price; at the last level only the completed mark. It
// refreshes when its pop-up is shown and when its parameter is upgraded.

#include "Client/Services/PlayerParametersService.h"
#include "Client/Views/PopUps/UpgradePlayerParameterButtonView.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Tags/GNTag.h"

namespace Client {

class PlayerParameterView : public Gannet::GNView {
    GN_TYPE(PlayerParameterView, GNView)
public:
    PlayerParameterView() = default;
    /// Copies the authored fields; a copy listens to nothing until it is injected.
    PlayerParameterView(const PlayerParameterView& other);

    Gannet::GNTag parameterTag;
    engine::ui::Image* parameterIcon = nullptr;
    engine::ui::Text* parameterNameLabel = nullptr;
    engine::GameObject* parameterValuesObject = nullptr;
    engine::ui::Text* currentParameterValue = nullptr;
    engine::ui::Text* nextParameterValue = nullptr;
    UpgradePlayerParameterButtonView* upgradeButtonView = nullptr;
    engine::GameObject* completedObject = nullptr;

    static void DescribeInjection(Gannet::GNInjection<PlayerParameterView>& injection) {
        injection.Field(&PlayerParameterView::_playerParametersService)
            .Field(&PlayerParameterView::_eventsService);
    }
    static void DescribeFields(engine::FieldList<PlayerParameterView>& fields);

    /// Nothing until Init has checked the row.
    void UpdateView();

protected:
    /// Throws std::logic_error, which the engine's error log reports, when a service or an
    /// authored part is missing.
    void Init() override;
    void OnDestroy() override;

private:
    Gannet::IGNEventsService* _eventsService = nullptr;
    PlayerParametersService* _playerParametersService = nullptr;
    Gannet::GNListener<Gannet::GNTag> _listener;
    // The event listened to, kept: the generated table's own copy may be gone before this view
    // is, when a process ends with its game still loaded.
    Gannet::GNEvent _listened;
    bool _ready = false;
};

}  // namespace Client
