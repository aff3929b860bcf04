#pragma once
// One row of the hiring pop-up. Until the building `lockedByBuildingTag` is bought it shows
// only its lock condition; then the worker's name, "Locked" or "Unlocked" (hired), and the hire
// button with the price, or the completed mark once hired. It refreshes when its pop-up is
// shown and when its worker is hired; a building bought while the pop-up is open shows at the
// next show.

#include "Client/Services/BuildingsService.h"
#include "Client/Services/WorkersService.h"
#include "Client/Views/PopUps/BuyWorkerButtonView.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Events/GNEvent.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Tags/GNTag.h"

#include <string>

namespace Client {

class WorkerView : public Gannet::GNView {
    GN_TYPE(WorkerView, GNView)
public:
    WorkerView() = default;
    /// Copies the authored fields; a copy listens to nothing until it is injected.
    WorkerView(const WorkerView& other);

    engine::GameObject* unlockedContainer = nullptr;
    engine::ui::Image* workerIcon = nullptr;
    engine::ui::Text* workerNameLabel = nullptr;
    engine::ui::Text* unlockedText = nullptr;
    BuyWorkerButtonView* buyWorkerButtonView = nullptr;
    engine::GameObject* completedObject = nullptr;
    engine::GameObject* lockedContainer = nullptr;
    engine::ui::Text* lockConditionText = nullptr;
    std::string lockConditionString;
    Gannet::GNTag workerTag;
    Gannet::GNTag lockedByBuildingTag;

    static void DescribeInjection(Gannet::GNInjection<WorkerView>& injection) {
        injection.Field(&WorkerView::_workersService)
            .Field(&WorkerView::_eventsService)
            .Field(&WorkerView::_buildingsService);
    }
    static void DescribeFields(engine::FieldList<WorkerView>& fields);

    /// Nothing until Init has checked the row.
    void UpdateView();

protected:
    /// Throws std::logic_error, which the engine's error log reports, when a service or an
    /// authored part is missing.
    void Init() override;
    void OnDestroy() override;

private:
    WorkersService* _workersService = nullptr;
    Gannet::IGNEventsService* _eventsService = nullptr;
    BuildingsService* _buildingsService = nullptr;
    Gannet::GNListener<Gannet::GNTag> _listener;
    // The event listened to, kept: the generated table's own copy may be gone before this view
    // is, when a process ends with its game still loaded.
    Gannet::GNEvent _listened;
    bool _ready = false;
};

}  // namespace Client
