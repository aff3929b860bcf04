/*
 * Keeps a pay zone's label in step with its purchase by listening to the service that sells it.
 * Init settles once, in _building, whether that is the buildings or the workers service; redrawing
 * and unsubscribing follow that choice, so the handler leaves the same event it joined. Each
 * redraw reads the cost and paid lists afresh, so the label keeps no running total of its own.
 */
#include "Client/Features/PayZoneModule/PayZoneElementView.h"

#include "Engine/Core/Excerpt.h"
#include "Engine/Scene/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Client {

void PayZoneElementView::Init() {
    if (!_buildingsService || !_workersService || !_itemService) {
        throw std::logic_error(
            "pay zone label: no BuildingsService, WorkersService or ItemService "
            "is bound");
    }
    // Buildings are asked first, so a tag known to both services is treated as a building.
    _building = _buildingsService->HasElement(purchasedItemTag);
    if (!_building && !_workersService->HasElement(purchasedItemTag)) {
        throw std::invalid_argument("pay zone label '" + engine::Excerpt(gameObject().name()) +
                                    "': '" + engine::Excerpt(purchasedItemTag.Name()) +
                                    "' is neither a building nor a worker");
    }
    const auto update = [this](const Gannet::GNTag& tag) { UpdateView(tag); };
    _handler = _building ? _buildingsService->OnPurchasedItemPay().Add(update)
                         : _workersService->OnPurchasedItemPay().Add(update);
    // The event reports only payments made from now on, so the present state is drawn here once.
    UpdateView(purchasedItemTag);
}

void PayZoneElementView::OnDestroy() {
    // Init throws before it subscribes, so after a failed Init the handler is still 0 and there is
    // nothing to withdraw.
    if (_handler == 0) {
        return;
    }
    if (_building) {
        _buildingsService->OnPurchasedItemPay().Remove(_handler);
    } else {
        _workersService->OnPurchasedItemPay().Remove(_handler);
    }
}

void PayZoneElementView::UpdateView(const Gannet::GNTag& tag) {
    if (!(tag == purchasedItemTag)) {
        return;
    }
    if (_building) {
        Show(*_buildingsService);
    } else {
        Show(*_workersService);
    }
}

template <class Service>
void PayZoneElementView::Show(const Service& service) {
    _costs = service.GetCost(purchasedItemTag);
    _paid = service.GetPaid(purchasedItemTag);
    // Cut to the shortest list: with 3 cost entries and 2 texts, the first 2 entries are shown.
    // Texts beyond the costs keep what they had.
    const std::size_t shown = std::min({_costs.size(), _paid.size(), costText.size()});
    for (std::size_t i = 0; i < shown; ++i) {
        if (costText[i]) {
            // Paying 30 towards 25 shows 0, not -5.
            costText[i]->text = std::to_string(std::max(0, _costs[i].Count() - _paid[i].Count()));
        }
    }
    if (fillObject) {
        // The casts make the division below a float one: 5 paid of 20 gives 0.25.
        const float costs = static_cast<float>(service.GetCosts(purchasedItemTag));
        const float paid = static_cast<float>(service.GetPaids(purchasedItemTag));
        // A free purchase shows full.
        const float part = costs > 0.0f ? std::min(1.0f, paid / costs) : 1.0f;
        fillObject->SetLocalScale({part, 1.0f, 1.0f});
    }
}

}  // namespace Client
