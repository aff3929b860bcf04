#pragma once
// The upgrade button of one player parameter's row: shows the next level's price and, when
// pressed with enough cash, takes the price from the wallet and broadcasts
// "UI/UpgradePlayerParameter" with the parameter, which the parameter service answers with a
// level up. Without enough cash, or at the last level, a press does nothing.

#include "Client/Services/ItemService.h"
#include "Client/Services/PlayerParametersService.h"
#include "Engine/UI/Text.h"
#include "Gannet/Events/IGNEventsService.h"
#include "Gannet/Tags/GNTag.h"
#include "Gannet/UI/ButtonView.h"

namespace Client {

class UpgradePlayerParameterButtonView : public Gannet::ButtonView {
    GN_TYPE(UpgradePlayerParameterButtonView, ButtonView)
public:
    UpgradePlayerParameterButtonView() = default;
    UpgradePlayerParameterButtonView(const UpgradePlayerParameterButtonView& other)
        : GNObject(other), IGNInjectable(other), ButtonView(other), priceLabel(other.priceLabel) {}

    engine::ui::Text* priceLabel = nullptr;

    static void DescribeInjection(
        Gannet::GNInjection<UpgradePlayerParameterButtonView>& injection) {
        injection.Field(&UpgradePlayerParameterButtonView::_eventsService)
            .Field(&UpgradePlayerParameterButtonView::_itemService)
            .Field(&UpgradePlayerParameterButtonView::_playerParametersService);
    }
    static void DescribeFields(engine::FieldList<UpgradePlayerParameterButtonView>& fields) {
        DescribeButtonFields(fields);
        fields.Field("priceLabel", &UpgradePlayerParameterButtonView::priceLabel);
    }

    /// Takes the row's parameter, then shows its price.
    void Setup(const Gannet::GNTag& parameterTag);
    /// The next level's price, 0 at the last level; nothing before the view is injected.
    void UpdateView();

protected:
    void ButtonClick() override;

private:
    Gannet::IGNEventsService* _eventsService = nullptr;
    ItemService* _itemService = nullptr;
    PlayerParametersService* _playerParametersService = nullptr;
    Gannet::GNTag _parameterTag;
};

}  // namespace Client
