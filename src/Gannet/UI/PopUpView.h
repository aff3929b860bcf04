#pragma once
// A pop-up: a plain screen view that starts hidden (unless authored otherwise) while its
// screen is registered as Closed.

#include "Gannet/UI/ScreenView.h"

namespace Gannet {

class PopUpView : public ScreenView {
    GN_TYPE(PopUpView, ScreenView)
public:
    PopUpView() = default;
    PopUpView(const PopUpView& other)
        : GNObject(other),
          IGNInjectable(other),
          ScreenView(other),
          hideByDefault(other.hideByDefault) {}

    bool hideByDefault = true;

    static void DescribeFields(engine::FieldList<PopUpView>& fields) {
        DescribePopUpFields(fields);
    }

protected:
    template <class T>
    static void DescribePopUpFields(engine::FieldList<T>& fields) {
        DescribeScreenFields(fields);
        fields.Field("hideByDefault", &PopUpView::hideByDefault);
    }

    void Init() override { SetVisible(!hideByDefault, !hideByDefault); }
};

}  // namespace Gannet
