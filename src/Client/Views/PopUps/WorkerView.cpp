/*
 * Fills one hiring row from the workers and buildings services. Init checks the services, parts
 * and tags, sets up the hire button and listens for hirings; until it has finished, UpdateView
 * does nothing. UpdateView then picks one of three looks: building not bought, worker for hire, or
 * worker hired. The pop-up's show and the hire event both lead there, and OnDestroy drops the
 * listener.
 */
#include "Client/Views/PopUps/WorkerView.h"

#include "Client/Views/PopUps/PopUpText.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Generated/GNEvents.h"
#include "Gannet/Tags/GNTagMatching.h"

#include <stdexcept>

namespace Client {

WorkerView::WorkerView(const WorkerView& other)
    : GNObject(other),
      IGNInjectable(other),
      GNView(other),
      unlockedContainer(other.unlockedContainer),
      workerIcon(other.workerIcon),
      workerNameLabel(other.workerNameLabel),
      unlockedText(other.unlockedText),
      buyWorkerButtonView(other.buyWorkerButtonView),
      completedObject(other.completedObject),
      lockedContainer(other.lockedContainer),
      lockConditionText(other.lockConditionText),
      lockConditionString(other.lockConditionString),
      workerTag(other.workerTag),
      lockedByBuildingTag(other.lockedByBuildingTag) {}

void WorkerView::DescribeFields(engine::FieldList<WorkerView>& fields) {
    fields.Field("unlockedContainer", &WorkerView::unlockedContainer)
        .Field("workerIcon", &WorkerView::workerIcon)
        .Field("workerNameLabel", &WorkerView::workerNameLabel)
        .Field("unlockedText", &WorkerView::unlockedText)
        .Field("buyWorkerButtonView", &WorkerView::buyWorkerButtonView)
        .Field("completedObject", &WorkerView::completedObject)
        .Field("lockedContainer", &WorkerView::lockedContainer)
        .Field("lockConditionText", &WorkerView::lockConditionText)
        .Field("lockConditionString", &WorkerView::lockConditionString)
        .Field("workerTag", &WorkerView::workerTag)
        .Field("lockedByBuildingTag", &WorkerView::lockedByBuildingTag);
}

void WorkerView::Init() {
    GNView::Init();
    const std::string where = "worker row '" + engine::Excerpt(gameObject().name()) + "': ";
    if (!_workersService || !_eventsService || !_buildingsService) {
        throw std::logic_error(where + "no workers, events or buildings service is bound");
    }
    // workerIcon is not required, as UpdateView does not touch it.
    if (!unlockedContainer || !workerNameLabel || !unlockedText || !buyWorkerButtonView ||
        !completedObject || !lockedContainer || !lockConditionText) {
        throw std::logic_error(where + "a part of the row is not set");
    }
    // Both tags must be known: UpdateView asks the buildings service about one and the workers
    // service about the other.
    if (!_workersService->HasElement(workerTag) ||
        !_buildingsService->HasElement(lockedByBuildingTag)) {
        throw std::logic_error(where + "'" + engine::Excerpt(workerTag.Name()) + "' or '" +
                               engine::Excerpt(lockedByBuildingTag.Name()) +
                               "' is not a worker or a building");
    }
    buyWorkerButtonView->Setup(workerTag);
    _listened = Gannet::Generated::GNEvents::UI__BuyWorker();
    // The callback keeps a bare pointer to this view, so the listener must not outlive it.
    _listener = _eventsService->AddListener<Gannet::GNTag>(
        _listened, [this](const Gannet::GNEvent&, const Gannet::GNTag& tag) {
            // A hiring in another row raises the same event, so the tag decides whether this row
            // refreshes. The button pays before it broadcasts, so the worker already counts as
            // hired here.
            if (Gannet::HasTag(&tag, &workerTag)) {
                UpdateView();
            }
        });
    // Set last, so a row that failed a check above stays idle when the pop-up calls UpdateView.
    _ready = true;
}

void WorkerView::OnDestroy() {
    // Without a listener Init stopped early, and there is nothing to remove.
    if (_eventsService && _listener) {
        _eventsService->RemoveListener(_listened, _listener);
    }
}

void WorkerView::UpdateView() {
    if (!_ready) {
        return;
    }
    // Exactly one of the two containers is active after this, whichever way the building stands.
    const bool open = _buildingsService->IsUnlock(lockedByBuildingTag);
    lockedContainer->SetActive(!open);
    unlockedContainer->SetActive(open);
    // A locked row stops here: the name, state and button keep their earlier contents inside the
    // hidden container and are filled once the building is bought.
    if (!open) {
        lockConditionText->text = lockConditionString;
        return;
    }
    workerNameLabel->text = std::string(ShortTagName(workerTag.Name()));
    const bool hired = _workersService->IsUnlock(workerTag);
    unlockedText->text = hired ? "Unlocked" : "Locked";
    // The price is refreshed only while the button is going to be shown; a hired worker's button
    // is hidden instead.
    if (!hired) {
        buyWorkerButtonView->UpdateView();
    }
    buyWorkerButtonView->gameObject().SetActive(!hired);
    completedObject->SetActive(hired);
}

}  // namespace Client
