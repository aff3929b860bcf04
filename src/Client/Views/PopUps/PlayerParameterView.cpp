/*
 * Fills one upgrade row from the player parameters service. Init checks the services, the authored
 * parts and the tag, hands the tag to the button and starts listening for upgrades; only then does
 * UpdateView do any work. After that the pop-up's show and the upgrade event both lead to
 * UpdateView, which reads everything afresh from the service, and OnDestroy ends the listening.
 */
#include "Client/Views/PopUps/PlayerParameterView.h"

#include "Client/Views/PopUps/PopUpText.h"
#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"
#include "Gannet/Generated/GNEvents.h"
#include "Gannet/Tags/GNTagMatching.h"

#include <stdexcept>

namespace Client {

PlayerParameterView::PlayerParameterView(const PlayerParameterView& other)
    : GNObject(other),
      IGNInjectable(other),
      GNView(other),
      parameterTag(other.parameterTag),
      parameterIcon(other.parameterIcon),
      parameterNameLabel(other.parameterNameLabel),
      parameterValuesObject(other.parameterValuesObject),
      currentParameterValue(other.currentParameterValue),
      nextParameterValue(other.nextParameterValue),
      upgradeButtonView(other.upgradeButtonView),
      completedObject(other.completedObject) {}

void PlayerParameterView::DescribeFields(engine::FieldList<PlayerParameterView>& fields) {
    fields.Field("parameterTag", &PlayerParameterView::parameterTag)
        .Field("parameterIcon", &PlayerParameterView::parameterIcon)
        .Field("parameterNameLabel", &PlayerParameterView::parameterNameLabel)
        .Field("parameterValuesObject", &PlayerParameterView::parameterValuesObject)
        .Field("currentParameterValue", &PlayerParameterView::currentParameterValue)
        .Field("nextParameterValue", &PlayerParameterView::nextParameterValue)
        .Field("upgradeButtonView", &PlayerParameterView::upgradeButtonView)
        .Field("completedObject", &PlayerParameterView::completedObject);
}

void PlayerParameterView::Init() {
    GNView::Init();
    const std::string where = "parameter row '" + engine::Excerpt(gameObject().name()) + "': ";
    if (!_playerParametersService || !_eventsService) {
        throw std::logic_error(where + "no player parameters or events service is bound");
    }
    if (!parameterIcon || !parameterNameLabel || !parameterValuesObject || !currentParameterValue ||
        !nextParameterValue || !upgradeButtonView || !completedObject) {
        throw std::logic_error(where + "a part of the row is not set");
    }
    // Checked before Setup, because the button asks the service about this tag at once.
    if (!_playerParametersService->HasElement(parameterTag)) {
        throw std::logic_error(where + "'" + engine::Excerpt(parameterTag.Name()) +
                               "' is not a player parameter");
    }
    upgradeButtonView->Setup(parameterTag);
    _listened = Gannet::Generated::GNEvents::UI__UpgradePlayerParameter();
    // The callback holds a bare pointer to this view, so the listener must be removed before the
    // view goes; OnDestroy does that.
    _listener = _eventsService->AddListener<Gannet::GNTag>(
        _listened, [this](const Gannet::GNEvent&, const Gannet::GNTag& tag) {
            // The event is shared by the rows of different parameters, so each row reacts only to
            // a matching tag. The level is read from the service, so the row shows the new one
            // only if the service has handled the event by then.
            if (Gannet::HasTag(&tag, &parameterTag)) {
                UpdateView();
            }
        });
    // Set last: if a check above throws, UpdateView stays idle and never touches a missing part.
    _ready = true;
}

void PlayerParameterView::OnDestroy() {
    // The listener is empty when Init threw before registering, and then there is nothing to
    // remove.
    if (_eventsService && _listener) {
        _eventsService->RemoveListener(_listened, _listener);
    }
}

void PlayerParameterView::UpdateView() {
    if (!_ready) {
        return;
    }
    parameterIcon->sprite = _playerParametersService->GetPlayerParameterIcon(parameterTag);
    parameterNameLabel->text = _playerParametersService->GetPlayerParameterName(parameterTag);
    const bool hasNext = _playerParametersService->HasNextUpgrade(parameterTag);
    // The next value exists only below the last level. At the last level the labels keep their old
    // text, which does not show because their object is hidden below.
    if (hasNext) {
        currentParameterValue->text =
            FloatText(_playerParametersService->GetCurrentUpgradeValue(parameterTag));
        nextParameterValue->text =
            FloatText(_playerParametersService->GetNextUpgradeValue(parameterTag));
        upgradeButtonView->UpdateView();
    }
    parameterValuesObject->SetActive(hasNext);
    upgradeButtonView->gameObject().SetActive(hasNext);
    completedObject->SetActive(!hasNext);
}

}  // namespace Client
