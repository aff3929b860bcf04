#pragma once
// The hire button of one worker's row: shows what is still to pay for the worker in cash and,
// when pressed with that much in the wallet, pays it all at once (the worker then appears at
// its point and its pay zone goes) and broadcasts "UI/BuyWorker" with the worker. A worker
// partly paid at its pay zone costs only the rest.

#include "Client/Services/ItemService.h"
#include "Client/Services/WorkersService.h"
#include "Engine/UI/Text.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Tags/GNTag.h"
#include "Gannet/UI/ButtonView.h"

namespace Client {

class BuyWorkerButtonView : public Gannet::ButtonView {
    GN_TYPE(BuyWorkerButtonView, ButtonView)
public:
    BuyWorkerButtonView();
    BuyWorkerButtonView(const BuyWorkerButtonView& other)
        : GNObject(other),
          IGNInjectable(other),
          ButtonView(other),
          priceLabel(other.priceLabel),
          _cashTag(other._cashTag) {}

    engine::ui::Text* priceLabel = nullptr;

    static void DescribeInjection(Gannet::GNInjection<BuyWorkerButtonView>& injection) {
        injection.Field(&BuyWorkerButtonView::_eventsService)
            .Field(&BuyWorkerButtonView::_itemService)
            .Field(&BuyWorkerButtonView::_workersService);
    }
    static void DescribeFields(engine::FieldList<BuyWorkerButtonView>& fields) {
        DescribeButtonFields(fields);
        fields.Field("priceLabel", &BuyWorkerButtonView::priceLabel);
    }

    /// Takes the row's worker, then shows its price.
    void Setup(const Gannet::GNTag& workerTag);
    /// What is still to pay, "0" once hired; nothing before the view is injected.
    void UpdateView();

protected:
    void ButtonClick() override;

private:
    Gannet::IGNEventsService* _eventsService = nullptr;
    ItemService* _itemService = nullptr;
    WorkersService* _workersService = nullptr;
    Gannet::GNTag _cashTag;
    Gannet::GNTag _workerTag;
};

}  // namespace Client
