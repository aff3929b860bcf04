#pragma once
// The label over a pay zone: for each cost entry of the purchase `purchasedItemTag`, what is
// still to pay, in the world-space text of the same index, and a fill bar whose local x scale is
// the part paid so far (0 to 1; its object's pivot is the bar's left end). It reads the purchase
// when it starts and again after every payment into it.

#include "Client/Services/BuildingsService.h"
#include "Client/Services/ItemService.h"
#include "Client/Services/WorkersService.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Tags/GNTag.h"

#include <vector>

namespace Client {

class PayZoneElementView : public Gannet::GNView {
    GN_TYPE(PayZoneElementView, GNView)
public:
    Gannet::GNTag purchasedItemTag;
    /// One text per cost entry, in the cost's order.
    std::vector<engine::TextRenderer*> costText;
    engine::Transform* fillObject = nullptr;

    static void DescribeInjection(Gannet::GNInjection<PayZoneElementView>& injection) {
        injection.Field(&PayZoneElementView::_buildingsService)
            .Field(&PayZoneElementView::_workersService)
            .Field(&PayZoneElementView::_itemService);
    }
    static void DescribeFields(engine::FieldList<PayZoneElementView>& fields) {
        fields.Field("purchasedItemTag", &PayZoneElementView::purchasedItemTag)
            .Field("costText", &PayZoneElementView::costText)
            .Field("fillObject", &PayZoneElementView::fillObject);
    }

    /// Shows the purchase `tag` as it stands; another tag changes nothing.
    void UpdateView(const Gannet::GNTag& tag);

protected:
    /// Throws std::logic_error when a service is missing, and std::invalid_argument when
    /// `purchasedItemTag` is neither a building nor a worker; the engine's error log reports
    /// either.
    void Init() override;
    void OnDestroy() override;

private:
    template <class Service>
    void Show(const Service& service);

    BuildingsService* _buildingsService = nullptr;
    WorkersService* _workersService = nullptr;
    ItemService* _itemService = nullptr;
    // Which service sells the purchase, and the handler on it (0 before Init).
    bool _building = false;
    int _handler = 0;
    std::vector<Cost> _costs;
    std::vector<Cost> _paid;
};

}  // namespace Client
