/*
 * Shows the price of a parameter's next level and takes that cash on a press. The level is not
 * raised here: the press ends in a broadcast that carries the parameter's tag.
 */
#include "Client/Views/PopUps/UpgradePlayerParameterButtonView.h"

#include "Client/Views/PopUps/PopUpText.h"
#include "Gannet/Generated/GNEvents.h"
#include "Gannet/Generated/GNTags.h"

namespace Client {

void UpgradePlayerParameterButtonView::Setup(const Gannet::GNTag& parameterTag) {
    _parameterTag = parameterTag;
    UpdateView();
}

void UpgradePlayerParameterButtonView::UpdateView() {
    if (!_playerParametersService || !priceLabel) {
        return;
    }
    const int price = _playerParametersService->HasNextUpgrade(_parameterTag)
                          ? _playerParametersService->GetNextUpgradePrice(_parameterTag)
                          : 0;
    // A whole price prints without a decimal part, so 150 shows as "150".
    priceLabel->text = FloatText(static_cast<float>(price));
}

void UpgradePlayerParameterButtonView::ButtonClick() {
    if (!_playerParametersService || !_itemService || !_eventsService ||
        !_playerParametersService->HasNextUpgrade(_parameterTag)) {
        return;
    }
    const Gannet::GNTag& cash = Gannet::Generated::GNTags::Items__Cash();
    // Read before the broadcast, since the level up that follows moves the service on to another
    // price. A wallet exactly equal to the price is enough.
    const int price = _playerParametersService->GetNextUpgradePrice(_parameterTag);
    if (_itemService->Get(cash) < price) {
        return;
    }
    _itemService->Remove(cash, price);
    _eventsService->Broadcast<Gannet::GNTag>(
        Gannet::Generated::GNEvents::UI__UpgradePlayerParameter(), _parameterTag);
}

}  // namespace Client
