#pragma once
// A counter of one item (the wallet's cash) on a screen: while the screen is shown it writes
// the item's count into its text at every change; while the screen is closed it does not
// follow, and it catches up when the screen is shown again.

#include "Client/Services/ItemService.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/UI/Text.h"
#include "Gannet/Core/GNTypeJson.h"
#include "Gannet/Core/GNView.h"
#include "Gannet/Graphs/GNGraphValues.h"
#include "Gannet/Tags/GNTag.h"
#include "Gannet/UI/IGNUIService.h"

namespace Client {

class ItemElementView : public Gannet::GNView {
    GN_TYPE(ItemElementView, GNView)
public:
    ItemElementView() = default;
    ItemElementView(const ItemElementView& other)
        : GNObject(other),
          IGNInjectable(other),
          GNView(other),
          screen(other.screen),
          itemTag(other.itemTag),
          itemText(other.itemText) {}

    Gannet::GNScreen screen = Gannet::GNNone<Gannet::GNScreen>();
    Gannet::GNTag itemTag;
    engine::ui::Text* itemText = nullptr;

    static void DescribeInjection(Gannet::GNInjection<ItemElementView>& injection) {
        injection.Field(&ItemElementView::_uiService).Field(&ItemElementView::_itemService);
    }
    static void DescribeFields(engine::FieldList<ItemElementView>& fields) {
        fields.Field("screen", &ItemElementView::screen)
            .Field("itemTag", &ItemElementView::itemTag)
            .Field("itemText", &ItemElementView::itemText);
    }

    /// Writes the count when `tag` is the view's item.
    void UpdateView(const Gannet::GNTag& tag);

protected:
    /// Throws std::logic_error, which the engine's error log reports, without the services.
    void Init() override;
    void OnDestroy() override;

private:
    void OnShowScreen(const Gannet::GNScreen& shown);
    void OnCloseScreen(const Gannet::GNScreen& closed);
    void StopFollowing();

    Gannet::IGNUIService* _uiService = nullptr;
    ItemService* _itemService = nullptr;
    int _onShow = 0;
    int _onClose = 0;
    int _onItemUpdate = 0;  // 0: not following
};

}  // namespace Client
