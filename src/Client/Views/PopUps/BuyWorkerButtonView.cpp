/*
 * Sells one worker for cash. Setup stores the worker's tag, and both the label and the press ask
 * the workers service for the cost at that moment, so they follow part payments made elsewhere.
 */
#include "Client/Views/PopUps/BuyWorkerButtonView.h"

#include "Gannet/Generated/GNEvents.h"
#include "Gannet/Generated/GNTags.h"

#include <string>

namespace Client {

BuyWorkerButtonView::BuyWorkerButtonView() : _cashTag(Gannet::Generated::GNTags::Items__Cash()) {}

void BuyWorkerButtonView::Setup(const Gannet::GNTag& workerTag) {
    _workerTag = workerTag;
    UpdateView();
}

void BuyWorkerButtonView::UpdateView() {
    if (!_workersService || !priceLabel) {
        return;
    }
    priceLabel->text = _workersService->IsUnlock(_workerTag)
                           ? "0"
                           : std::to_string(_workersService->GetCostCount(_workerTag, _cashTag));
}

void BuyWorkerButtonView::ButtonClick() {
    if (!_workersService || !_itemService || !_eventsService ||
        _workersService->IsUnlock(_workerTag)) {
        return;
    }
    const int price = _workersService->GetCostCount(_workerTag, _cashTag);
    // With a price of 300, a wallet of 300 buys and one of 299 changes nothing.
    if (_itemService->Get(_cashTag) < price) {
        return;
    }
    // Charge and payment come before the broadcast, so the listening row finds the worker already
    // hired when it refreshes.
    _itemService->Remove(_cashTag, price);
    _workersService->Pay(_workerTag, _cashTag, price);
    _eventsService->Broadcast<Gannet::GNTag>(Gannet::Generated::GNEvents::UI__BuyWorker(),
                                             _workerTag);
}

}  // namespace Client
